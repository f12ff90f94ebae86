// The program's one application object, constructed before main runs.

#include "app/RavoApp.h"

CRavoApp theApp;

#pragma once
// The program's resources as the one set the framework reads. The program registers it with
// AfxSetResourceSet before anything else runs.

#include "framework/base/ResourceSet.h"

const AfxResourceSet& RavoResources();

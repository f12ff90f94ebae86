// Tests of the program's classes run with the program's own resources.

#include "framework/base/ResourceSet.h"
#include "res/RavoResources.h"
#include "tests/support/TestResources.h"

void InstallTestResources() {
    AfxSetResourceSet(&RavoResources());
}

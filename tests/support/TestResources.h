#pragma once
// Every test program registers one resource set before its tests run: the program's own
// (ProgramResources.cpp) or, for the framework's tests, a small set of their own
// (FrameworkTestResources.cpp). The test program's sources hold exactly one of the two.

void InstallTestResources();

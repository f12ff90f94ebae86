#pragma once
// Drawing into a picture file, for programs without a window: the drawing code gets a device
// context over a white picture of the given size, and the picture is written as PNG.

#include "framework/Geometry.h"

#include <functional>
#include <string>

class CDC;

// Writes the picture; on failure returns false with the reason in *error, and leaves any file
// already at the path as it was. Starts a windowless GUI application when none runs.
bool AfxWritePicture(const std::string& path, CSize size, const std::function<void(CDC&)>& draw,
                     std::string* error);

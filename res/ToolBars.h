#pragma once
// Toolbar resources: the button list (ID_SEPARATOR for a gap) and the image strip holding one
// image per button, in the order of the buttons.

#include "framework/AfxTypes.h"

#include <span>
#include <string_view>

struct ToolBarDef {
    std::span<const UINT> buttons;
    int imageWidth;
    int imageHeight;
    std::string_view bitmap;  // path of the strip in the embedded resources
};

// The toolbar with the given number, or nullptr.
const ToolBarDef* LoadToolBarDef(UINT id);

// Icons in the embedded resources: one path per size, the largest first; empty when unknown.
std::span<const std::string_view> LoadIconDef(UINT id);

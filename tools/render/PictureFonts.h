#pragma once
// Measuring the texts of pictures, for programs without a window.

#include "framework/base/Geometry.h"

#include <memory>
#include <string_view>

class WindowlessApplication;

// The texts of pictures need a GUI application for their fonts: this keeps a windowless one
// while it lives, when none runs, so that texts can be measured before the picture is drawn.
class CPictureFonts {
public:
    CPictureFonts();
    ~CPictureFonts();
    CPictureFonts(const CPictureFonts&) = delete;
    CPictureFonts& operator=(const CPictureFonts&) = delete;

    // The size of the text in the font of the device context, as every picture draws it.
    CSize TextExtent(std::string_view text) const;

private:
    std::unique_ptr<WindowlessApplication> m_app;
};

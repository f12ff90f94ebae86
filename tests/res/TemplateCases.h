#pragma once
// The program's three dialog templates as test cases, named in words.

#include "framework/base/AfxTypes.h"
#include "res/ResourceIds.h"

struct TemplateCase {
    const char* name;
    UINT id;
};

inline constexpr TemplateCase kTemplateCases[] = {
    {"About", IDD_ABOUTBOX},
    {"Simple", IDD_SIMPLE_INPUT},
    {"Advanced", IDD_ADVANCED_INPUT},
};

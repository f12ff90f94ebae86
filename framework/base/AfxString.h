#pragma once
// A string that can be loaded from the string table, for code written in that style. The text
// is UTF-8.

#include "framework/base/AfxTypes.h"

#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(std::string_view text) : m_text(text) {}  // NOLINT: converts like a string

    // Replaces the text with string-table entry `id`. False, and the text unchanged, when the
    // table has no such entry.
    bool LoadString(UINT id);

    const std::string& GetString() const { return m_text; }
    operator std::string_view() const { return m_text; }  // NOLINT

private:
    std::string m_text;
};

#pragma once
// Clean accessible names from command and control texts: what a screen reader should say,
// without the marks that only matter on screen.

#include <string>
#include <string_view>

// The text without its key label (from the tab on), its mnemonic ("(&N)" at the end, or the
// "&" before a letter; "&&" stays as one "&") and a trailing "..." or "…".
std::string CleanCommandText(std::string_view text);

#pragma once
// Values and names of an INI file as QSettings writes and reads them.
//
// Values are bytes. A value that is UTF-8 text is written as QSettings writes a string, so it
// stays readable as it is ("File1=/home/u/新.txt"); one that is not UTF-8 is written as
// QSettings writes a byte array, "@ByteArray(...)" with \xHH for each byte that is not
// printable ASCII, so it reads back byte for byte, here and through QSettings.

#include <optional>
#include <string>
#include <string_view>

// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates).
bool AfxIsUtf8(std::string_view text);

// The text without blanks, tabs and carriage returns at either end.
std::string_view IniTrimmed(std::string_view text);

// A value as it goes on the right of "=".
std::string IniEscapeValue(std::string_view value);
// The value of the text on the right of "=", or nothing when it is no string (a list, or a
// QSettings variant other than @String and @ByteArray).
std::optional<std::string> IniUnescapeValue(std::string_view text);

// A section or key name as it is written ("Recent%20File%20List").
std::string IniEscapeKey(std::string_view name);
// A section or key name as it is read.
std::string IniUnescapeKey(std::string_view text);

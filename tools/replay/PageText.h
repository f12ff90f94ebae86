#pragma once
// Small helpers of the pages' texts: a number to a fixed count of places or in superscript
// digits, and a text with the words in braces it holds replaced by their values.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// "19793.11" for 19793.114 with two places, "73" with none.
std::string FixedText(double value, int decimals);

// "¹²" for 12, "⁻¹" for -1.
std::string SuperscriptText(int number);

using TextValues = std::initializer_list<std::pair<std::string_view, std::string>>;

// The text with every key it holds ("{depth}") replaced by its value; a word in braces that
// is no key stays, and a value is never read for keys again.
std::string FilledText(std::string_view text, TextValues values);

#pragma once
// What the option table (OptionTable.h) says to people: the --help text, and the option list
// of the manual page and the words of the bash completion, which a generator run by the build
// writes into their templates.

#include <string>
#include <string_view>

// The whole text of --help.
std::string HelpText();

// The template with its keys filled in: {{options}} (the manual page's option list, in roff),
// {{goal}} (the default goal), {{value_cases}} (the completion's cases for the options that
// take a value) and {{option_words}} (every option, for the completion).
std::string FillOptionDocument(std::string_view text);

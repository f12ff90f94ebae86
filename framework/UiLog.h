#pragma once
// A record of what the user is shown, for checks of the running program from outside (the
// end-to-end test under Xvfb). Off unless RAVO_UI_LOG names a file; each line is
// "<kind>: <text>" with line breaks in the text written as \n.

#include <string_view>

void AfxUiLog(std::string_view kind, std::string_view text);

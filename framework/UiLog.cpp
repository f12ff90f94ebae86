/*
 * Appends one line per call to the file named by the environment, and does nothing without a name.
 */
#include "framework/UiLog.h"

#include <cstdio>
#include <cstdlib>
#include <string>

void AfxUiLog(std::string_view kind, std::string_view text) {
    // Read once, at the first call; later changes to the variable have no effect.
    static const char* const path = std::getenv("RAVO_UI_LOG");
    if (path == nullptr || *path == '\0') return;
    std::string line(kind);
    line += ": ";
    for (const char ch : text) {
        if (ch == '\n') {
            line += "\\n";
        } else {
            line += ch;
        }
    }
    line += '\n';
    if (std::FILE* file = std::fopen(path, "a")) {
        std::fwrite(line.data(), 1, line.size(), file);
        std::fclose(file);
    }
}

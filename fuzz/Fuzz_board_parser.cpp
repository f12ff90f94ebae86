// Any text given to the board parser: either a board that formats and parses back to itself,
// or an error message; never a crash.

#include "tools/cli/BoardParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const BoardParseResult parsed = ParseBoard(text);
    if (parsed.board) {
        const BoardParseResult again = ParseBoard(FormatBoard(*parsed.board));
        if (!again.board || *again.board != *parsed.board) std::abort();
    } else if (parsed.error.empty()) {
        std::abort();
    }
    return 0;
}

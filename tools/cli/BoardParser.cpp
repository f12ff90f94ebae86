/*
 * Turns command-line text into a Board, and a Board back into text. ParseBoard cuts the text into
 * tokens and lets their number decide the form: one token must be nine digits, nine tokens are
 * read one by one by ParseValue. The result holds either a board or an error message. Which values
 * occur is not checked here, so a board with repeated values or without a 0 still parses.
 */
#include "tools/cli/BoardParser.h"

#include "tools/cli/OptionSyntax.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == '/';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A run of separators counts as one, so "1, 2" gives two tokens, and text made of separators alone
// gives none. Slashes are plain separators: where the rows break is not checked. The tokens are
// views into `text`, which must outlive them.
std::vector<std::string_view> SplitTokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSeparator(text[i])) ++i;
        const std::size_t begin = i;
        while (i < text.size() && !IsSeparator(text[i])) ++i;
        if (i > begin) tokens.push_back(text.substr(begin, i - begin));
    }
    return tokens;
}

std::string Quoted(std::string_view token) {
    return "\"" + Shorten(token) + "\"";
}

constexpr std::string_view kBoardForms =
    "a board is nine digits written together or nine values separated by blanks, commas or "
    "slashes";

// What is wrong with a board written as one token that is not nine digits.
std::string OneTokenError(std::string_view token) {
    // A wrong number of digits gets a message of its own: "1234" is reported as 4 digits written
    // together.
    if (std::all_of(token.begin(), token.end(), IsDigit)) {
        return "found " + std::to_string(token.size()) + " digits written together; " +
               std::string(kBoardForms);
    }
    return Quoted(token) + " is not made of the digits 0-9; " + std::string(kBoardForms);
}

// One value: an optional sign and decimal digits, inside the 32-bit signed range.
std::optional<std::string> ParseValue(std::string_view token, std::int32_t& value) {
    std::string_view digits = token;
    // The sign is dropped for the digit check alone. A lone "-" leaves nothing and "+-5" leaves
    // "-5", so both are refused.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) {
        return Quoted(token) + " is not an integer";
    }
    // from_chars takes '-' but not '+'.
    const std::string_view number = token.front() == '+' ? digits : token;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // 2147483648 passes the digit check and is caught here, one above the largest 32-bit value.
    if (ec == std::errc::result_out_of_range) {
        return Quoted(token) + " is outside the 32-bit integer range";
    }
    if (ec != std::errc() || end != number.data() + number.size()) {
        return Quoted(token) + " is not an integer";
    }
    return std::nullopt;
}

}  // namespace

BoardParseResult ParseBoard(std::string_view text) {
    std::vector<std::string_view> tokens = SplitTokens(text);
    BoardParseResult result;
    // Tested before the number of tokens, since this form has one token where the other has nine.
    if (tokens.size() == 1 && tokens[0].size() == kBoardCells &&
        std::all_of(tokens[0].begin(), tokens[0].end(), IsDigit)) {
        Board board;
        for (int i = 0; i < kBoardCells; ++i) board.cells[i] = tokens[0][i] - '0';
        result.board = board;
        return result;
    }
    if (tokens.size() == 1) {
        result.error = OneTokenError(tokens[0]);
        return result;
    }
    if (tokens.size() != static_cast<std::size_t>(kBoardCells)) {
        result.error = "expected 9 values (or nine digits written together), found " +
                       std::to_string(tokens.size());
        return result;
    }
    Board board;
    for (int i = 0; i < kBoardCells; ++i) {
        // ParseValue writes straight into the cell. The first bad value ends the parse, and the
        // half-filled local board is dropped.
        if (auto problem = ParseValue(tokens[i], board.cells[i])) {
            const Position at = PositionOf(i);
            // Counted from 1 for the reader: cell 5 is reported as value 6 (row 2, column 3).
            result.error = "value " + std::to_string(i + 1) + " (row " +
                           std::to_string(at.row + 1) + ", column " +
                           std::to_string(at.col + 1) + "): " + *problem;
            return result;
        }
    }
    result.board = board;
    return result;
}

std::string FormatBoard(const Board& board) {
    std::string text;
    for (int i = 0; i < kBoardCells; ++i) {
        // A slash goes before the first cell of the second and third rows, a blank before the
        // other cells, nothing before cell 0.
        if (i > 0) text += PositionOf(i).col == 0 ? "/" : " ";
        text += std::to_string(board.cells[i]);
    }
    return text;
}

/*
 * Shortens UTF-8 text by finding the byte offset at which each character begins, then cutting only
 * at those offsets.
 */
#include "framework/base/TextCut.h"

#include <vector>

namespace {

bool IsContinuationByte(char c) {
    // UTF-8 continuation bytes have the top bits 10, so "é" (C3 A9) yields one start, at C3.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where each character starts.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuationByte(text[i])) starts.push_back(i);
    }
    return starts;
}

}  // namespace

std::string ElideMiddle(std::string_view text, std::size_t characters) {
    const std::vector<std::size_t> starts = CharacterStarts(text);
    if (starts.size() <= characters) return std::string(text);
    const std::size_t half = characters / 2;
    return std::string(text.substr(0, starts[half])) + "…" +
           std::string(text.substr(starts[starts.size() - half]));
}

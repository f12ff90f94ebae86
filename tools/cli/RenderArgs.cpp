/*
 * Reads the picture options in two steps. TakeRenderOption only stores the words as they come,
 * because an option such as --scale may stand before the --render it depends on.
 * CheckRenderOptions needs the complete line: it finds the picture's kind from the path, then
 * turns the stored words into values and refuses those that do not suit that kind.
 */
#include "tools/cli/RenderArgs.h"

#include "tools/cli/OptionSyntax.h"
#include "tools/render/RenderTarget.h"

namespace {

// The length is tested first, so word[0] exists when it is read. "3" gives '3' - '0' = 3, while
// "", "0" and "10" give nothing.
std::optional<int> ParseScale(std::string_view word) {
    if (word.size() != 1 || word[0] < '1' || word[0] > '4') return std::nullopt;
    return word[0] - '0';
}

std::optional<Paper> ParsePaper(std::string_view word) {
    if (word == "a4") return Paper::A4;
    if (word == "letter") return Paper::Letter;
    return std::nullopt;
}

// "tree or result": the words --mode takes.
std::string ModeWords() {
    std::string words;
    for (const ViewModeRow& row : ViewModes()) {
        if (!words.empty()) words += " or ";
        words += row.word;
    }
    return words;
}

std::string NeedsRender(std::string_view option) {
    return "option '" + std::string(option) + "' needs '--render FILE'";
}

// The options that need --render, each with whether it was given.
std::optional<std::string> FirstWithoutRender(const RenderOptions& options) {
    // The order here decides which option is named when several lack --render: with --paper and
    // --show-h both given, the message names --show-h.
    const std::pair<std::string_view, bool> given[] = {
        {"--mode", options.modeWord.has_value()}, {"--caption", options.caption},
        {"--show-h", options.showHeights},        {"--scale", options.scaleWord.has_value()},
        {"--paper", options.paperWord.has_value()}};
    for (const auto& [option, isGiven] : given) {
        if (isGiven) return NeedsRender(option);
    }
    return std::nullopt;
}

std::optional<std::string> ReadScaleAndPaper(RenderOptions& options, RenderKind kind) {
    if (options.scaleWord) {
        const std::optional<int> scale = ParseScale(*options.scaleWord);
        // The value is judged before the kind, so --scale 9 with a PDF is reported as a bad scale,
        // not as an option out of place.
        if (!scale) return "bad scale " + Quote(*options.scaleWord) + " (use 1, 2, 3 or 4)";
        if (kind != RenderKind::Png) return "option '--scale' goes only with a PNG picture";
        options.scale = *scale;
    }
    if (options.paperWord) {
        options.paper = ParsePaper(*options.paperWord);
        if (!options.paper) {
            return "unknown paper " + Quote(*options.paperWord) + " (use a4 or letter)";
        }
        if (kind != RenderKind::Pdf) return "option '--paper' goes only with a PDF picture";
    }
    return std::nullopt;
}

}  // namespace

bool TakeRenderOption(std::span<const std::string_view> args, std::size_t& i,
                      RenderOptions& options, std::optional<std::string>& failure) {
    const std::string_view arg = args[i];
    const std::pair<std::string_view, std::optional<std::string_view>*> valued[] = {
        {"--render", &options.path},
        {"--mode", &options.modeWord},
        {"--scale", &options.scaleWord},
        {"--paper", &options.paperWord}};
    for (const auto& [name, value] : valued) {
        if (IsOption(arg, name)) {
            // emplace makes the option count as given before TakeValue runs, so has_value() is
            // true even when the value turns out to be missing; the caller has to look at failure
            // first.
            failure = TakeValue(args, i, name, value->emplace());
            return true;
        }
    }
    if (arg == "--caption") options.caption = true;
    else if (arg == "--show-h") options.showHeights = true;
    else return false;
    return true;
}

std::optional<std::string> CheckRenderOptions(RenderOptions& options) {
    // Without a path there is no kind to check against, so the only question left is whether an
    // option that depends on --render was given.
    if (!options.path) return FirstWithoutRender(options);
    const std::optional<RenderKind> kind = RenderKindOf(*options.path);
    if (!kind) {
        return "cannot tell the picture format of " + Quote(*options.path) +
               " (name it .png, .svg, .pdf or .html, or - for a PNG on standard output)";
    }
    if (options.modeWord) {
        const std::optional<ViewMode> mode = ViewModeOfWord(*options.modeWord);
        if (!mode) return "unknown mode " + Quote(*options.modeWord) + " (use " + ModeWords() + ")";
        options.mode = *mode;
    }
    return ReadScaleAndPaper(options, *kind);
}

#include "tools/render/PdfText.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QList>
#include <QRawFont>
#include <QStringList>

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

// In the order they are preferred.
QStringList ChineseFaces() {
    return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")};
}

// The CJK radicals: the supplement, then Kangxi's; up to, but not including, the end.
constexpr char16_t kFirstRadical = 0x2E80;
constexpr char16_t kAfterRadicals = 0x2FE0;

bool IsRadical(char16_t c) {
    return c >= kFirstRadical && c < kAfterRadicals;
}

// The unified ideographs below U+10000: extension A, then the main block.
struct CodeRange {
    char16_t first;
    char16_t last;
};
constexpr CodeRange kIdeographs[] = {{0x3400, 0x4DBF}, {0x4E00, 0x9FFF}};

quint32 GlyphOf(const QRawFont& face, char16_t c) {
    const QList<quint32> glyphs = face.glyphIndexesForString(QString(QChar(c)));
    return glyphs.isEmpty() ? 0 : glyphs.front();
}

// One code of a map: four hex digits between angle brackets, where the digits start.
struct MapCode {
    std::size_t at;
    char16_t value;
};

std::optional<char16_t> HexValue(std::string_view digits) {
    if (digits.size() != 4) return std::nullopt;
    unsigned value = 0;
    for (const char c : digits) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                 : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return static_cast<char16_t>(value);
}

std::vector<MapCode> CodesOf(std::string_view line, std::size_t lineStart) {
    std::vector<MapCode> codes;
    for (std::size_t open = line.find('<'); open != std::string_view::npos;
         open = line.find('<', open + 1)) {
        const std::size_t close = line.find('>', open);
        if (close == std::string_view::npos) break;
        if (const std::optional<char16_t> value = HexValue(line.substr(open + 1, close - open - 1))) {
            codes.push_back({lineStart + open + 1, *value});
        }
    }
    return codes;
}

// A line of a bfrange: "<first> <last> <code>" for one glyph, or for a run of glyphs with
// consecutive codes; "<first> <last> [<code> <code> ...]" for a glyph each.
void MendLine(std::string& pdf, std::size_t start, std::size_t end,
              const std::function<std::optional<char16_t>(char16_t)>& ideographOf) {
    const std::string_view line(pdf.data() + start, end - start);
    const std::vector<MapCode> codes = CodesOf(line, start);
    if (codes.size() < 3) return;
    const bool oneCodeEach = line.find('[') != std::string_view::npos;
    if (!oneCodeEach && codes[0].value != codes[1].value) return;
    for (std::size_t i = 2; i < codes.size(); ++i) {
        if (!IsRadical(codes[i].value)) continue;
        const std::optional<char16_t> ideograph = ideographOf(codes[i].value);
        if (!ideograph) continue;
        char hex[5];
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(*ideograph));
        pdf.replace(codes[i].at, 4, hex, 4);
    }
}

}  // namespace

QFont WithChineseFaces(const QFont& font) {
    QFont withFaces = font;
    // The family the font resolves to, by its own name: a generic name ("Sans Serif") would not
    // be found in the list, and the Chinese face would then draw the digits too.
    QStringList families{QFontInfo(font).family()};
    families.append(ChineseFaces());
    withFaces.setFamilies(families);
    return withFaces;
}

std::optional<char16_t> IdeographOfRadical(char16_t radical) {
    QFont chinese;
    chinese.setFamilies(ChineseFaces());
    const QRawFont face = QRawFont::fromFont(chinese, QFontDatabase::SimplifiedChinese);
    const quint32 glyph = GlyphOf(face, radical);
    if (glyph == 0) return std::nullopt;
    for (const CodeRange& range : kIdeographs) {
        QString codes;
        for (unsigned c = range.first; c <= range.last; ++c) codes.append(QChar(c));
        const QList<quint32> glyphs = face.glyphIndexesForString(codes);
        const qsizetype at = glyphs.indexOf(glyph);
        if (at >= 0) return static_cast<char16_t>(range.first + at);
    }
    return std::nullopt;
}

void MendTextMaps(std::string& pdf,
                  const std::function<std::optional<char16_t>(char16_t)>& ideographOf) {
    constexpr std::string_view kBegin = "beginbfrange";
    constexpr std::string_view kEnd = "endbfrange";
    for (std::size_t begin = pdf.find(kBegin); begin != std::string::npos;
         begin = pdf.find(kBegin, begin + kBegin.size())) {
        const std::size_t end = pdf.find(kEnd, begin + kBegin.size());
        if (end == std::string::npos) return;
        for (std::size_t line = pdf.find('\n', begin) + 1; line < end;) {
            const std::size_t lineEnd = std::min(pdf.find('\n', line), end);
            MendLine(pdf, line, lineEnd, ideographOf);
            line = lineEnd + 1;
        }
    }
}

#pragma once
// The Chinese text of the PDF pictures: the face it is drawn in, and the text layer that
// copying and searching read.
//
// Qt's PDF writer names each glyph of an embedded font, in the font's ToUnicode map, by the
// lowest code point the font maps to that glyph. CJK fonts map the radicals (U+2E80 to
// U+2FDF) to the glyphs of the ideographs they look like, so the text layer said ⻚ where 页
// was drawn, ⼩ for 小 and ⽆ for 无. The texts of the pictures hold no radicals: each radical
// in a map is put back as the ideograph the face draws with the same glyph.

#include <functional>
#include <optional>
#include <string>

class QFont;

// The font with the Simplified Chinese faces after the family it resolves to, so that Chinese
// is drawn in the first of them installed (Noto Sans CJK SC, then WenQuanYi Micro Hei), and
// other text as before.
QFont WithChineseFaces(const QFont& font);

// The ideograph (a code point below U+10000) that the Chinese face draws with the radical's
// glyph; nothing when none is found. Needs a GUI application.
std::optional<char16_t> IdeographOfRadical(char16_t radical);

// Rewrites, in place, every single code of a radical in the PDF's ToUnicode maps as the
// ideograph that `ideographOf` gives for it; four hex digits for four, so no offset of the file
// moves. A range of consecutive codes is left as it is.
void MendTextMaps(std::string& pdf,
                  const std::function<std::optional<char16_t>(char16_t)>& ideographOf);

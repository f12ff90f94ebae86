/*
 * Keeps the bytes of an INI file unmodified next to a list of edits, and yields the new text as
 * views of both. Scan records where the key lines of listed sections lie; ClearSection and
 * SetValue mark lines as removed or queue new ones; Value reads through those marks; Pieces turns
 * them into cuts and insertions. Recorded lines hold offsets and views into m_bytes, so the bytes
 * must not change once scanned. Const calls such as Value may still add a section, because Find
 * scans on demand into mutable members.
 */
#include "framework/app/IniFile.h"

#include "framework/app/IniEscape.h"

#include <algorithm>
#include <cstring>
#include <tuple>

CIniFile::CIniFile(std::string bytes, std::initializer_list<std::string_view> sections)
    : m_bytes(std::move(bytes)) {
    // The first line end decides the style of all added lines; a file without one keeps the
    // default "\n".
    const std::size_t newline = m_bytes.find('\n');
    if (newline != std::string::npos && newline > 0 && m_bytes[newline - 1] == '\r') {
        m_lineEnd = "\r\n";
    }
    // The names have to be listed before the scan, which collects lines for listed sections only.
    for (std::string_view name : sections) m_sections.emplace_back().name = std::string(name);
    Scan(0);
}

void CIniFile::Scan(std::size_t first) const {
    const std::string_view text = m_bytes;
    Section* current = nullptr;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t lineEnd = std::min(text.find('\n', pos), text.size());
        const std::size_t end = lineEnd == text.size() ? lineEnd : lineEnd + 1;  // past the \n
        const std::string_view trimmed = IniTrimmed(text.substr(pos, lineEnd - pos));
        if (!trimmed.empty() && trimmed.front() == '[') {
            const std::size_t close = trimmed.find(']');
            // A header without its closing bracket takes the rest of the line as its name.
            const std::string_view inside =
                trimmed.substr(1, close == std::string_view::npos ? std::string_view::npos
                                                                  : close - 1);
            // Null for a section not listed from first on, so the key lines below it are skipped.
            // This also keeps sections scanned earlier from collecting their lines twice.
            current = Listed(IniUnescapeKey(IniTrimmed(inside)), first);
            if (current) {
                current->present = true;
                // A header that occurs again leads to the same Section, so the lines of both
                // blocks are gathered and new keys go into the last block.
                current->insertAt = end;
            }
        } else if (current && !trimmed.empty() && trimmed.front() != ';' &&
                   trimmed.front() != '#') {
            const std::size_t equals = trimmed.find('=');
            if (equals != std::string_view::npos) {
                const std::string key = IniUnescapeKey(IniTrimmed(trimmed.substr(0, equals)));
                current->lines.push_back(KeyLine{pos, end, key, trimmed.substr(equals + 1)});
                // Comments and blank lines do not move this point, so those at the end of a
                // section stay below the new keys.
                current->insertAt = end;
            }
        }
        pos = end;
    }
}

CIniFile::Section* CIniFile::Listed(std::string_view name, std::size_t first) const {
    for (std::size_t i = first; i < m_sections.size(); ++i) {
        if (m_sections[i].name == name) return &m_sections[i];
    }
    return nullptr;
}

CIniFile::Section& CIniFile::Find(std::string_view name) const {
    // A name the file does not have stays listed with present false, so it costs a pass over the
    // text only once.
    if (Section* section = Listed(name, 0)) return *section;
    // A section asked for the first time: one more pass over the text, for it alone.
    m_sections.emplace_back().name = std::string(name);
    Scan(m_sections.size() - 1);
    return m_sections.back();
}

std::optional<std::string> CIniFile::Value(std::string_view sectionName,
                                           std::string_view key) const {
    const Section* section = &Find(sectionName);
    // Queued values come first because they replace what the file says. They are stored escaped,
    // so both loops unescape alike.
    for (auto it = section->added.rbegin(); it != section->added.rend(); ++it) {
        if (it->first == key) return IniUnescapeValue(it->second);
    }
    for (auto it = section->lines.rbegin(); it != section->lines.rend(); ++it) {
        // The last line decides even when its value is a list: the result is then nothing, not an
        // earlier line's value.
        if (!it->removed && it->key == key) return IniUnescapeValue(it->rawValue);
    }
    return std::nullopt;
}

void CIniFile::ClearSection(std::string_view sectionName) {
    Section* section = &Find(sectionName);
    // Lines are marked instead of erased, because Pieces needs their offsets to cut them out.
    for (KeyLine& line : section->lines) line.removed = true;
    section->added.clear();
}

void CIniFile::SetValue(std::string_view sectionName, std::string_view key,
                        std::string_view value) {
    Section* section = &Find(sectionName);
    // Dropping an earlier queued value keeps at most one entry per key, and the loop below removes
    // every duplicate line in the file.
    std::erase_if(section->added, [&](const auto& entry) { return entry.first == key; });
    for (KeyLine& line : section->lines) {
        if (line.key == key) line.removed = true;
    }
    section->added.emplace_back(std::string(key), IniEscapeValue(value));
}

std::string CIniFile::NewLines(const Section& section) const {
    std::string out;
    for (const auto& [key, value] : section.added) {
        // The key is stored plain and escaped here; SetValue has already escaped the value.
        out += IniEscapeKey(key) + "=" + value + m_lineEnd;
    }
    return out;
}

std::vector<std::string_view> CIniFile::Pieces() const {
    // Edits in the order of the file: (from, to, replacement index); new sections at the end.
    struct Edit {
        std::size_t from;
        std::size_t to;
        std::size_t text;
    };
    // The returned views point into these strings, so they live in the object and not on the
    // stack.
    std::vector<std::string>& texts = m_inserts;
    texts.assign(1, std::string());  // texts[0]: nothing, for a removed line
    std::vector<Edit> edits;
    std::string tail;
    for (const Section& section : m_sections) {
        for (const KeyLine& line : section.lines) {
            if (line.removed) edits.push_back({line.begin, line.end, 0});
        }
        if (section.added.empty()) continue;
        if (section.present) {
            texts.push_back(NewLines(section));
            edits.push_back({section.insertAt, section.insertAt, texts.size() - 1});
        } else {
            const bool empty = m_bytes.empty() && tail.empty();
            // A blank line sets the new section apart, unless it is the first thing in the file.
            if (!empty) tail += m_lineEnd;
            tail += "[" + IniEscapeKey(section.name) + "]" + m_lineEnd + NewLines(section);
        }
    }
    if (!tail.empty()) {
        texts.push_back(std::move(tail));
        edits.push_back({m_bytes.size(), m_bytes.size(), texts.size() - 1});
    }
    // The sort has to be stable: keys added to a last section and the tail of new sections can
    // share the position at the end of the file, and the tail, pushed last, must stay last.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
        return std::tie(a.from, a.to) < std::tie(b.from, b.to);
    });
    const std::string_view bytes = m_bytes;
    // Views are taken only now that texts is complete, since growing the vector could move short
    // strings away from under them.
    std::vector<std::string_view> pieces;
    const auto add = [&pieces](std::string_view piece) {
        if (!piece.empty()) pieces.push_back(piece);
    };
    std::size_t at = 0;
    for (const Edit& edit : edits) {
        if (edit.from > at) add(bytes.substr(at, edit.from - at));
        at = std::max(at, edit.to);
        // A removed line only moves at past itself and inserts nothing.
        if (texts[edit.text].empty()) continue;
        // The file's last line may have no line end: new lines start on a line of their own.
        if (!pieces.empty() && pieces.back().back() != '\n') add(m_lineEnd);
        add(texts[edit.text]);
    }
    if (at < bytes.size()) add(bytes.substr(at));
    return pieces;
}

bool CIniFile::Changed() const {
    std::size_t at = 0;
    for (std::string_view piece : Pieces()) {
        if (piece.size() > m_bytes.size() - at) return true;
        // A piece that still lies at its own place in m_bytes is equal without comparing; others
        // are compared by content, so a value set to what it already was can count as no change.
        if (piece.data() != m_bytes.data() + at &&
            std::memcmp(piece.data(), m_bytes.data() + at, piece.size()) != 0) {
            return true;
        }
        at += piece.size();
    }
    // Pieces that all match but end early mean that text was cut from the end.
    return at != m_bytes.size();
}

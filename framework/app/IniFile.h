#pragma once
// The text of an INI file in the format QSettings reads and writes, held in memory with the
// changes made to it, so that a settings file is read once and written once.
//
// The sections named when the text is taken are found in one pass; any other section is found
// by one more pass the first time it is asked for. Every byte of the file that no change
// touches (other sections, comments, blank lines, line ends) is written back as it was. A
// change touches only its own lines: a cleared section loses its key lines, and a set key loses
// the lines it had and gets one at the end of its section (a new section goes at the end).
//
// Values are bytes, written and read as IniEscape.h says.

#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CIniFile {
public:
    CIniFile() = default;
    // Takes the file's bytes and finds the key lines of the named sections.
    CIniFile(std::string bytes, std::initializer_list<std::string_view> sections);

    // The value of a key of one of the named sections, with the changes made so far: the last
    // line of the key wins, as in QSettings. Nothing when the key is absent or its value is no
    // string (a list, or a QSettings variant other than @String and @ByteArray).
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Removes every key of the section (its header stays).
    void ClearSection(std::string_view section);
    // Gives the key the value, in place of any line it had.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    // Whether the text to write differs from the bytes that were read.
    bool Changed() const;
    // The whole text to write: pieces that point into this object, valid until it is changed
    // or Pieces() or Changed() is called again.
    std::vector<std::string_view> Pieces() const;

private:
    struct KeyLine {
        std::size_t begin = 0;  // the line, from its first byte
        std::size_t end = 0;    // to after its line end
        std::string key;
        std::string_view rawValue;
        bool removed = false;
    };
    struct Section {
        std::string name;
        bool present = false;          // has a header in the file
        std::size_t insertAt = 0;      // after its last header or key line
        std::vector<KeyLine> lines;
        std::vector<std::pair<std::string, std::string>> added;  // key, escaped value
    };

    // Finds the key lines of the sections from index `first` on, in one pass over the text.
    void Scan(std::size_t first) const;
    Section* Listed(std::string_view name, std::size_t first) const;
    // The section, found in the text the first time it is asked for.
    Section& Find(std::string_view name) const;
    std::string NewLines(const Section& section) const;

    std::string m_bytes;
    std::string m_lineEnd = "\n";
    mutable std::deque<Section> m_sections;  // stays where it is as sections are added
    mutable std::vector<std::string> m_inserts;  // the new text of the last Pieces()
};

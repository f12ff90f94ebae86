#pragma once
// What is at the settings path, looked at before QSettings is given the path: QSettings opens
// its file at once and would block on a FIFO, reads a device or junk bytes without a word,
// and drops comments when it writes. Here:
//   - a name that is not a regular file (a FIFO, a device, a folder, a link to one or to
//     nothing) is never opened: nothing is read from it and it is never written;
//   - a regular file is read once, with one open that cannot block, and its bytes are looked
//     at: one that holds a value QSettings would decode with QDataStream ("@Variant(...)",
//     "@DateTime(...)", which can ask for any type and gigabytes of memory, and which the
//     program never writes) is not handed over at all and never written; one that is not
//     UTF-8 text, or that holds text a rewrite would lose (a comment, a line that is neither a
//     [section] nor a key=value, a key whose name ends in a slash, which QSettings writes in a
//     form it cannot read back), is read but never written.
// Lines are taken as QSettings takes them: a UTF-8 byte-order mark at the start is passed
// over, CR, LF and CR LF all end a line, a quoted value or a backslash at a line's end carries
// the value on to the next line, and a ';' outside quotes starts a comment.

#include <sys/stat.h>

#include <string>
#include <string_view>

// What may be done with the file at the settings path.
enum class ProfileUse { ReadWrite, ReadOnly, None };

struct ProfileRead {
    ProfileUse use = ProfileUse::ReadWrite;
    std::string problem;       // why it is not ReadWrite, to follow the file's name in a warning
    bool exists = false;
    std::string lineEnd = "\n";  // the file's own: "\n", "\r\n" or "\r"
    struct stat info {};       // of the file read, to see at exit whether another program changed it
};

// Looks at what is at the path and reads it when it is a regular file.
ProfileRead AfxCheckProfile(const std::string& path);

// The line end the text uses first; "\n" when it has none.
std::string AfxLineEndOf(std::string_view text);

// What QSettings makes of the text, line by line: the first line (from 1) that a rewrite
// loses, where it would no longer mean what it did, and the first where QSettings would hand
// a value, or an element of a list of values, to QDataStream; 0 where there is none. A value
// counts once its escapes, quotes and commas are read as QSettings reads them and it starts
// "@Variant(" or "@DateTime(", whatever follows.
struct SettingsTextFindings {
    int firstLost = 0;
    int firstStreamed = 0;
};

SettingsTextFindings AfxLookAtSettingsText(std::string_view text);

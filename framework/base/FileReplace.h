#pragma once
// Replacing a regular file as a whole, by its name as bytes: the new contents go to a
// temporary file beside it, which then takes the name with one rename, so a failed or
// interrupted write leaves the old file as it was and no half-written one.
//
// The name is never turned into text, so a name that is not UTF-8 names exactly its file. A
// link is followed to the file it names. The new file keeps the old one's mode (setuid and
// setgid bits included) and, where the system allows, its owner and group; a
// new name gets the mode a plain create would give (0666 less the umask). An existing file
// that is read-only (no write bit, or not writable by this process) is refused like any other
// target that cannot be written. Every failure carries the system's reason (errno's text).

#include <span>
#include <string>
#include <string_view>

// Writes the pieces, one after the other, as the whole new contents of the file at path.
// False on failure, with the reason in *error; the temporary file is gone either way.
bool AfxReplaceFile(const std::string& path, std::span<const std::string_view> pieces,
                    std::string* error);

inline bool AfxReplaceFile(const std::string& path, std::string_view bytes, std::string* error) {
    return AfxReplaceFile(path, std::span<const std::string_view>(&bytes, 1), error);
}

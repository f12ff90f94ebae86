#pragma once
// Replacing a regular file as a whole, by its name as bytes: the new contents go to a
// temporary file beside it, which then takes the name with one rename, so a failed or
// interrupted write leaves the old file as it was and no half-written one.
//
// The name is never turned into text, so a name that is not UTF-8 names exactly its file. A
// link is followed to the file it names, which is replaced there (the temporary file beside
// it), and the link stays; a link that ends at nothing is refused. The new file keeps the old one's mode (setuid and
// setgid bits included) and, where the system allows, its owner and group; a
// new name gets the mode a plain create would give (0666 less the umask). An existing file
// that is read-only (no write bit, or not writable by this process) is refused like any other
// target that cannot be written. Every failure carries the system's reason (errno's text).
//
// The temporary file's name carries the pid of the process that made it: a write first removes
// the temporary files beside its target that a killed process left (a regular file of this
// user, of exactly that name, whose process is gone), and nothing else.

#include <span>
#include <string>
#include <string_view>

// What to do when the folder refuses the temporary file (no write permission) but the file is
// there and writable: refuse, or write the file itself in place, which is not atomic (a failure
// midway leaves it half-written). A read-only file system is refused either way.
enum class UnwritableFolder { Refuse, WriteInPlace };

// Writes the pieces, one after the other, as the whole new contents of the file at path.
// False on failure, with the reason in *error; the temporary file is gone either way.
bool AfxReplaceFile(const std::string& path, std::span<const std::string_view> pieces,
                    std::string* error, UnwritableFolder unwritableFolder = UnwritableFolder::Refuse);

inline bool AfxReplaceFile(const std::string& path, std::string_view bytes, std::string* error,
                           UnwritableFolder unwritableFolder = UnwritableFolder::Refuse) {
    return AfxReplaceFile(path, std::span<const std::string_view>(&bytes, 1), error,
                          unwritableFolder);
}

#pragma once
// Writing a named output file, the name kept as bytes. A regular file, or a name where nothing
// is yet, is replaced as a whole (AfxReplaceFile: a temporary file beside it, then a rename,
// keeping the old file's mode and owner; a read-only file is refused), so a failed write leaves
// nothing half-written; a link is written through to its file, and a link to nothing refused.
// A writable file in a folder that refuses new files is written in place, and that write is
// not atomic. An existing path that is not a regular file (a FIFO, a device, a link
// to one) is opened and written in place, never replaced. A folder is refused. Every failure
// gives the system's reason.

#include <string>
#include <string_view>

enum class OutputKind { Replace, InPlace, Folder };

// What writing to the path would do, following symbolic links.
OutputKind ClassifyOutputPath(const std::string& path);

// Writes the bytes; on failure returns false with the system's reason in *error.
bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string* error);

#pragma once
// Writing the settings file through QSettings without ever leaving it half written.
//
// The file is linked (or, where the system has no links, copied) to a temporary name beside
// it, ".<name>.<pid>.<n>.tmp"; a QSettings on that name makes the change and writes it, the
// line ends are put back to the file's own (QSettings writes LF), and the temporary file then
// takes the file's name with one rename. The file itself is never opened for writing, so an
// interrupted write leaves it as it was. What a killed process leaves behind (the temporary
// file, and QSettings' own files beside it, whose names start with the same name) carries its
// pid: every write first removes such files of processes that are gone.
//
// A link is followed to the file it names. A file that is read-only (no write bit, or not
// writable by this process) is refused.

#include <functional>
#include <string>

class QSettings;

// Applies `edit` to the settings in the file at path and writes them with `lineEnd` ("\n",
// "\r\n" or "\r"). False, with the reason in *error, when the file cannot be written; the
// file is then as it was and the temporary file is gone.
bool AfxWriteProfile(const std::string& path, const std::string& lineEnd,
                     const std::function<void(QSettings&)>& edit, std::string* error);

// Whether `entry`, a name in the folder of the file named `fileName`, is a temporary file of
// ours for it whose process is gone.
bool AfxIsLeftoverOf(const std::string& entry, const std::string& fileName);

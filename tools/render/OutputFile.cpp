/*
 * Writes bytes to a named path by a route chosen from what is there now. WriteOutputFile
 * classifies the path, then refuses a folder, writes straight into a FIFO or device, or leaves the
 * rest to AfxReplaceFile.
 */
#include "tools/render/OutputFile.h"

#include "framework/base/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

void SetError(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
}

// A write may take only part of the bytes, so the loop drops what was taken and goes on. Writing
// zero bytes counts as failure, or the loop could spin for ever.
bool WriteAll(int fd, std::string_view bytes, std::string* error) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            SetError(error, written < 0 ? std::strerror(errno) : "nothing could be written");
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A FIFO or a device: opened as it is, without creating or truncating anything.
bool WriteInPlace(const std::string& path, std::string_view bytes, std::string* error) {
    int fd = -1;
    do {
        // O_NOCTTY keeps a terminal named as output from becoming the controlling one.
        fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        SetError(error, std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, bytes, error);
    // close always runs, but its error is reported only if the writing succeeded, so the first
    // reason is kept.
    if (::close(fd) != 0 && ok && errno != EINTR) {
        SetError(error, std::strerror(errno));
        ok = false;
    }
    return ok;
}

}  // namespace

OutputKind ClassifyOutputPath(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return OutputKind::Replace;
    if (S_ISDIR(info.st_mode)) return OutputKind::Folder;
    return S_ISREG(info.st_mode) ? OutputKind::Replace : OutputKind::InPlace;
}

bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string* error) {
    switch (ClassifyOutputPath(path)) {
        case OutputKind::Folder:
            SetError(error, std::strerror(EISDIR));
            return false;
        case OutputKind::InPlace:
            return WriteInPlace(path, bytes, error);
        case OutputKind::Replace:
            break;
    }
    return AfxReplaceFile(path, bytes, error, UnwritableFolder::WriteInPlace);
}

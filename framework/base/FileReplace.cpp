#include "framework/base/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

bool Fail(std::string* error, int code) {
    if (error) *error = std::strerror(code);
    return false;
}

// The file a link names, followed to its end; the name itself when nothing is there yet.
std::string FinalName(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether an existing file may be replaced: it must be writable by this process, and have a
// write bit at all (root may write anything, but a read-only file stays read-only for it too).
int RefusalOf(const std::string& path, const struct stat& info) {
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
    if (::access(path.c_str(), W_OK) != 0) return errno;
    return 0;
}

// A new file beside the target, created as a plain create would (0666 less the umask), so a
// new name gets the usual mode. Its name starts with a dot and ends in ".tmp".
int CreateBeside(const std::string& target, std::string& tempName) {
    static std::atomic<unsigned> counter{0};
    // Room for the dot, the tag and the suffix inside one name of the system's longest.
    const std::string base = BaseOf(target).substr(0, NAME_MAX - 40);
    const std::string folder = FolderOf(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        timespec now {};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        const unsigned long tag = static_cast<unsigned long>(now.tv_nsec) ^
                                  (static_cast<unsigned long>(::getpid()) << 20) ^ counter++;
        tempName = (folder == "/" ? "" : folder) + "/." + base + "." + std::to_string(tag) + ".tmp";
        int fd = -1;
        do {
            fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                        0666);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, std::span<const std::string_view> pieces) {
    for (std::string_view piece : pieces) {
        while (!piece.empty()) {
            const ssize_t written = ::write(fd, piece.data(), piece.size());
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) return false;
            if (written == 0) {
                errno = EIO;
                return false;
            }
            piece.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    return true;
}

// The old file's owner and group where the system allows it (root, or a group of ours), then
// its mode: after the owner, because a change of owner clears the setuid and setgid bits.
void CarryOver(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    ::fchmod(fd, old.st_mode & 07777);
}

}  // namespace

bool AfxReplaceFile(const std::string& path, std::span<const std::string_view> pieces,
                    std::string* error) {
    if (path.empty()) return Fail(error, ENOENT);
    const std::string target = FinalName(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return Fail(error, errno);
    if (exists && S_ISDIR(old.st_mode)) return Fail(error, EISDIR);
    if (exists) {
        if (const int refusal = RefusalOf(target, old)) return Fail(error, refusal);
    }

    std::string tempName;
    const int fd = CreateBeside(target, tempName);
    if (fd < 0) return Fail(error, errno);
    if (exists) CarryOver(fd, old);
    bool ok = WriteAll(fd, pieces) && ::fsync(fd) == 0;
    int code = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && ::rename(tempName.c_str(), target.c_str()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlink(tempName.c_str());
        return Fail(error, code);
    }
    return true;
}

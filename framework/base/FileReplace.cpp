#include "framework/base/FileReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace {

bool Fail(std::string* error, int code) {
    if (error) *error = std::strerror(code);
    return false;
}

// The file a link names, followed to its end, in *target; the name itself when it is no link.
// A link that ends at nothing is refused: writing would replace the link, or make a file
// wherever it points.
bool FollowLink(const std::string& path, std::string& target, std::string* error) {
    target = path;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        if (errno != ENOENT) return Fail(error, errno);
        if (error) *error = "the symbolic link's target does not exist";
        return false;
    }
    target = resolved;
    std::free(resolved);
    return true;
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

// The temporary files beside a target are named "." + its name + "." + the pid of the process
// that made one + "." + a count of that process + ".tmp": a later write can tell from the name
// whether the process is gone.
std::string TemporaryStem(const std::string& target) {
    // Room for the dots, the pid, the count and the suffix inside one name of the system's
    // longest.
    return "." + BaseOf(target).substr(0, NAME_MAX - 40) + ".";
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.size() <= 10 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The pid in a temporary file's name of exactly that form for the stem; nothing for any other.
std::optional<pid_t> MakerOf(std::string_view name, std::string_view stem) {
    constexpr std::string_view kSuffix = ".tmp";
    if (!name.starts_with(stem) || !name.ends_with(kSuffix)) return std::nullopt;
    name = name.substr(stem.size(), name.size() - stem.size() - kSuffix.size());
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos || !AllDigits(name.substr(0, dot)) ||
        !AllDigits(name.substr(dot + 1))) {
        return std::nullopt;
    }
    const long long pid = std::stoll(std::string(name.substr(0, dot)));
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
    return static_cast<pid_t>(pid);
}

// Removes the regular files of ours beside the target that a write of a process now gone left
// behind (killed before its rename). Nothing else is touched.
void RemoveLeftovers(const std::string& target) {
    const std::string stem = TemporaryStem(target);
    DIR* folder = ::opendir(FolderOf(target).c_str());
    if (folder == nullptr) return;
    while (const dirent* entry = ::readdir(folder)) {
        const std::optional<pid_t> maker = MakerOf(entry->d_name, stem);
        if (!maker || ::kill(*maker, 0) == 0 || errno != ESRCH) continue;
        struct stat info {};
        if (::fstatat(::dirfd(folder), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
            continue;
        }
        ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

// A new file beside the target, created as a plain create would (0666 less the umask), so a
// new name gets the usual mode.
int CreateBeside(const std::string& target, std::string& tempName) {
    static std::atomic<unsigned> counter{0};
    const std::string folder = FolderOf(target);
    const std::string stem = (folder == "/" ? "" : folder) + "/" + TemporaryStem(target) +
                             std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempName = stem + std::to_string(counter++) + ".tmp";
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

// The file itself, truncated and written: there is no going back once it has begun.
bool WriteInPlace(const std::string& target, std::span<const std::string_view> pieces,
                  std::string* error) {
    int fd = -1;
    do {
        fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return Fail(error, errno);
    bool ok = WriteAll(fd, pieces) && ::fsync(fd) == 0;
    int code = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    return ok || Fail(error, code);
}

// The pieces into a new temporary file beside the target, which then takes the target's name.
bool WriteBeside(int fd, const std::string& tempName, const std::string& target,
                 std::span<const std::string_view> pieces, std::string* error) {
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

// A folder that refuses new files to this user, on a file system that is not read-only.
bool FolderRefusesNewFiles(int code) {
    return code == EACCES || code == EPERM;
}

}  // namespace

bool AfxReplaceFile(const std::string& path, std::span<const std::string_view> pieces,
                    std::string* error, UnwritableFolder unwritableFolder) {
    if (path.empty()) return Fail(error, ENOENT);
    std::string target;
    if (!FollowLink(path, target, error)) return false;
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return Fail(error, errno);
    if (exists && S_ISDIR(old.st_mode)) return Fail(error, EISDIR);
    if (exists) {
        if (const int refusal = RefusalOf(target, old)) return Fail(error, refusal);
    }

    RemoveLeftovers(target);
    std::string tempName;
    const int fd = CreateBeside(target, tempName);
    if (fd < 0) {
        const int code = errno;
        if (unwritableFolder == UnwritableFolder::WriteInPlace && exists &&
            S_ISREG(old.st_mode) && FolderRefusesNewFiles(code)) {
            return WriteInPlace(target, pieces, error);
        }
        return Fail(error, code);
    }
    if (exists) CarryOver(fd, old);
    return WriteBeside(fd, tempName, target, pieces, error);
}

#include "framework/app/ProfileWrite.h"

#include <QFile>
#include <QSettings>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

namespace {

bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

// The file a link names, followed to its end; the name itself when nothing is there yet.
std::filesystem::path FinalName(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    return error ? std::filesystem::path(path) : target;
}

// A number and what follows it, or nothing when text does not start with a digit.
std::optional<long> LeadingNumber(std::string_view& text) {
    long value = 0;
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (code != std::errc() || end == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

// The pid in the name of a temporary file of ours beside fileName, or nothing.
std::optional<pid_t> PidOfTemporary(std::string_view entry, const std::string& fileName) {
    const std::string prefix = "." + fileName + ".";
    if (!entry.starts_with(prefix)) return std::nullopt;
    entry.remove_prefix(prefix.size());
    const std::optional<long> pid = LeadingNumber(entry);
    if (!pid || *pid <= 0 || !entry.starts_with(".")) return std::nullopt;
    entry.remove_prefix(1);
    if (!LeadingNumber(entry) || !entry.starts_with(".tmp")) return std::nullopt;
    entry.remove_prefix(4);
    if (!entry.empty() && entry.front() != '.') return std::nullopt;
    return static_cast<pid_t>(*pid);
}

// Whether no process of that pid writes now. This process writes one file at a time, so a
// file with its own pid is a leftover too (of an earlier process that had the same pid).
bool IsGone(pid_t pid) {
    if (pid == ::getpid()) return true;
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

void RemoveLeftovers(const std::string& folder, const std::string& fileName) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        if (AfxIsLeftoverOf(entry->d_name, fileName)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

std::string TemporaryName(const std::string& folder, const std::string& fileName) {
    static std::atomic<unsigned> counter{0};
    return (folder == "/" ? "" : folder) + "/." + fileName + "." + std::to_string(::getpid()) +
           "." + std::to_string(counter++) + ".tmp";
}

// Why an existing file may not be replaced: it must be writable by this process, and have a
// write bit at all (root may write anything, but a read-only file stays read-only for it too).
int RefusalOf(const std::string& path, const struct stat& info) {
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
    if (::access(path.c_str(), W_OK) != 0) return errno;
    return 0;
}

// The file's present text under the temporary name: a second link, else a copy.
bool StartTemporary(const std::string& target, const std::string& temporary,
                    std::string* error) {
    if (::link(target.c_str(), temporary.c_str()) == 0) return true;
    std::error_code code;
    std::filesystem::copy_file(target, temporary, code);
    return code ? Fail(error, code.message()) : true;
}

// QSettings makes the change on the temporary name. Success gives a new file there (QSettings
// replaces a file as a whole); a settings map left empty gives no file, so one is made.
bool EditTemporary(const std::string& temporary, bool existed,
                   const std::function<void(QSettings&)>& edit, std::string* error) {
    struct stat before {};
    ::stat(temporary.c_str(), &before);
    QSettings::Status status = QSettings::NoError;
    {
        QSettings settings(QFile::decodeName(QByteArray::fromStdString(temporary)),
                           QSettings::IniFormat);
        edit(settings);
        settings.sync();
        status = settings.status();
    }
    struct stat after {};
    const bool exists = ::stat(temporary.c_str(), &after) == 0;
    const bool replaced = exists && (!existed || after.st_ino != before.st_ino);
    if (status != QSettings::AccessError && replaced) return true;
    if (status != QSettings::AccessError && !existed && !exists) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 && ::close(fd) == 0) return true;
        return Fail(error, std::strerror(errno));
    }
    return Fail(error, "QSettings could not write the new text");
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// QSettings ends its lines with LF (a line end inside a value is written as "\n"): each LF
// becomes the file's own line end.
bool PutLineEnds(const std::string& temporary, const std::string& lineEnd, std::string* error) {
    if (lineEnd == "\n") return true;
    QFile file(QFile::decodeName(QByteArray::fromStdString(temporary)));
    if (!file.open(QIODevice::ReadOnly)) return Fail(error, file.errorString().toStdString());
    QByteArray text = file.readAll();
    file.close();
    text.replace('\n', QByteArray::fromStdString(lineEnd));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    const bool ok = fd >= 0 && WriteAll(fd, std::string_view(text.constData(), text.size())) &&
                    ::fsync(fd) == 0;
    const int code = errno;
    if (fd >= 0) ::close(fd);
    return ok ? true : Fail(error, std::strerror(code));
}

// QSettings keeps what it read of a file for as long as its size and the time of its last
// change (to the millisecond) stay the same: the new file never has the old one's time, so a
// QSettings of this process that read the old file reads the new one.
void KeepApartInTime(const std::string& temporary, const struct stat& old) {
    struct stat now {};
    if (::stat(temporary.c_str(), &now) != 0) return;
    const auto millisecond = [](const timespec& t) { return t.tv_nsec / 1000000; };
    if (now.st_mtim.tv_sec != old.st_mtim.tv_sec ||
        millisecond(now.st_mtim) != millisecond(old.st_mtim)) {
        return;
    }
    timespec times[2] = {{0, UTIME_OMIT}, old.st_mtim};
    times[1].tv_nsec = (millisecond(old.st_mtim) + 1) * 1000000;
    if (times[1].tv_nsec >= 1000000000) {
        times[1].tv_sec += 1;
        times[1].tv_nsec -= 1000000000;
    }
    ::utimensat(AT_FDCWD, temporary.c_str(), times, 0);
}

}  // namespace

bool AfxIsLeftoverOf(const std::string& entry, const std::string& fileName) {
    const std::optional<pid_t> pid = PidOfTemporary(entry, fileName);
    return pid && IsGone(*pid);
}

bool AfxWriteProfile(const std::string& path, const std::string& lineEnd,
                     const std::function<void(QSettings&)>& edit, std::string* error) {
    const std::filesystem::path file = FinalName(path);
    const std::string target = file.string();
    const std::string folder = file.parent_path().string();
    const std::string fileName = file.filename().string();
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) return Fail(error, std::strerror(errno));
    if (exists) {
        if (const int refusal = RefusalOf(target, info)) return Fail(error, std::strerror(refusal));
    }
    const std::string temporary = TemporaryName(folder, fileName);
    if (QFile::encodeName(QFile::decodeName(QByteArray::fromStdString(temporary))) !=
        QByteArray::fromStdString(temporary)) {
        return Fail(error, "its name is not UTF-8, which QSettings cannot write");
    }
    RemoveLeftovers(folder, fileName);
    bool ok = !exists || StartTemporary(target, temporary, error);
    ok = ok && EditTemporary(temporary, exists, edit, error) &&
         PutLineEnds(temporary, lineEnd, error);
    if (ok && exists) KeepApartInTime(temporary, info);
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = Fail(error, std::strerror(errno));
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

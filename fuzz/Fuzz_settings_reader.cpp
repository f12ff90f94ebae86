// The bytes of a settings file, read through the profile settings in a config folder of the
// fuzzer's own: reading never crashes, and when the exit writes the file, a second start
// reads back exactly the recent-file list that was written, a name that is not UTF-8
// included.

#include "framework/app/ProfileSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr const char* kKey = "fuzz";
constexpr const char* kName = "settings";

std::string& Folder() {
    static std::string folder;
    return folder;
}

std::string Path() {
    return Folder() + "/" + kKey + "/" + kName + ".ini";
}

// QSettings takes a file whose size and time of change are those it read before for the same
// name to be unchanged: each input gets a time of its own.
void Write(const std::uint8_t* data, std::size_t size) {
    static long inputs = 0;
    {
        std::ofstream file(Path(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const timespec times[2] = {{0, UTIME_OMIT}, {++inputs, 0}};
    ::utimensat(AT_FDCWD, Path().c_str(), times, 0);
}

std::string Read() {
    std::ifstream file(Path(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    char pattern[] = "/tmp/fuzz-settings-XXXXXX";
    Folder() = ::mkdtemp(pattern);
    ::setenv("XDG_CONFIG_HOME", Folder().c_str(), 1);
    ::mkdir((Folder() + "/" + kKey).c_str(), 0700);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(Folder(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Write(data, size);
    StdProfile written;
    {
        CProfileSettings settings;
        settings.SetLocation(kKey, kName);
        written = settings.LoadStd(4);
        written.recentFiles.insert(written.recentFiles.begin(), "/tmp/\xff\xfe new,=;\"\\.png");
        written.recentFiles.pop_back();
        settings.SaveStd(written);
    }
    const std::string after = Read();
    if (after == std::string(reinterpret_cast<const char*>(data), size)) return 0;
    CProfileSettings again;
    again.SetLocation(kKey, kName);
    const StdProfile read = again.LoadStd(4);
    Check(read.recentFiles == written.recentFiles);
    return 0;
}

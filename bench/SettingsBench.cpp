// Reading and writing a large settings file through the profile settings: the program's own
// two sections, then a large section of other keys (1, 10 and 50 MiB). Reading is the look at
// the file before QSettings is given it, then QSettings' own read; writing is QSettings'
// rewrite of every key into a file beside it, renamed into place once, and a run that changes
// nothing writes nothing. The peak memory of the process is given after the largest file.

#include "framework/app/ProfileSettings.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr const char* kKey = "bench";
constexpr const char* kName = "settings";

class Folder {
public:
    Folder() {
        char pattern[] = "/tmp/settings-bench-XXXXXX";
        m_path = ::mkdtemp(pattern);
        ::setenv("XDG_CONFIG_HOME", m_path.c_str(), 1);
        std::filesystem::create_directory(m_path + "/" + kKey);
    }
    ~Folder() { std::filesystem::remove_all(m_path); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::string File() const { return m_path + "/" + kKey + "/" + kName + ".ini"; }

private:
    std::string m_path;
};

std::string LargeSettings(std::size_t mebibytes) {
    std::string text = "[Recent%20File%20List]\nFile1=/home/u/one.txt\n\n[Settings]\n"
                       "PreviewPages=2\n\n[Other]\n";
    const std::string value(60, 'v');
    for (int i = 0; text.size() < mebibytes << 20; ++i) {
        text += "key" + std::to_string(i) + "=" + value + "\n";
    }
    return text;
}

void Put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
}

// Start-up: the recent-file list read from the file.
void ReadAtStart(benchmark::State& state) {
    Folder folder;
    const std::string text = LargeSettings(static_cast<std::size_t>(state.range(0)));
    Put(folder.File(), text);
    for (auto _ : state) {
        CProfileSettings settings;
        settings.SetLocation(kKey, kName);
        benchmark::DoNotOptimize(settings.LoadStd(4));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
}
BENCHMARK(ReadAtStart)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

// A whole run that opens a new document: read at start, the list changed, written at exit.
void ReadAndWriteAtExit(benchmark::State& state) {
    Folder folder;
    const std::string text = LargeSettings(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Put(folder.File(), text);
        state.ResumeTiming();
        CProfileSettings settings;
        settings.SetLocation(kKey, kName);
        StdProfile profile = settings.LoadStd(4);
        profile.recentFiles.insert(profile.recentFiles.begin(), "/home/u/new.txt");
        profile.recentFiles.pop_back();
        settings.SaveStd(profile);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()) * 2);
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
}
BENCHMARK(ReadAndWriteAtExit)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

// A run that changes nothing: read at start, nothing written at exit.
void ReadAndNothingToWrite(benchmark::State& state) {
    Folder folder;
    Put(folder.File(), LargeSettings(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        CProfileSettings settings;
        settings.SetLocation(kKey, kName);
        settings.SaveStd(settings.LoadStd(4));
    }
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
}
BENCHMARK(ReadAndNothingToWrite)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

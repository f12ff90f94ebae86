/*
 * Helpers that run code and collect what it produces: RunCli calls the command line inside the
 * test process and catches both streams, ProgramOutput starts a separate process, and
 * ReadWholeFile returns a file's bytes untranslated.
 */
#include "tests/tools/RenderTestUtil.h"

#include "tools/SolveCli.h"

#include <QProcess>
#include <QStringList>

#include <fstream>
#include <sstream>
#include <string_view>

CliRun RunCli(const std::vector<std::string>& args) {
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunSolveCli(views, out, err);
    return {status, out.str(), err.str()};
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::string ProgramOutput(const std::string& program, const std::vector<std::string>& args) {
    QStringList arguments;
    for (const std::string& arg : args) arguments << QString::fromStdString(arg);
    QProcess process;
    process.start(QString::fromStdString(program), arguments);
    // A program that does not start, runs past 60 seconds, crashes or exits nonzero gives "", the
    // same as one that prints nothing.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return "";
    }
    return process.readAllStandardOutput().toStdString();
}

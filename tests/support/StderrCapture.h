#pragma once
// Standard error of this process, caught in a temporary file while it lives.

#include <QTemporaryFile>

#include <string>

class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // What was written so far; standard error is given back first.
    std::string Text();

private:
    void Restore();

    int m_saved;
    QTemporaryFile m_file;
};

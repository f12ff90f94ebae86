/*
 * Redirects descriptor 2 itself, so output that bypasses stdio is caught too; Text or the
 * destructor puts the saved descriptor back.
 */
#include "tests/support/StderrCapture.h"

#include <unistd.h>

#include <cstdio>

StderrCapture::StderrCapture() : m_saved(::dup(STDERR_FILENO)) {
    m_file.open();
    std::fflush(stderr);
    ::dup2(m_file.handle(), STDERR_FILENO);
}

StderrCapture::~StderrCapture() {
    Restore();
}

std::string StderrCapture::Text() {
    Restore();
    m_file.seek(0);
    return m_file.readAll().toStdString();
}

void StderrCapture::Restore() {
    if (m_saved < 0) return;
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
    // Makes any later Restore do nothing.
    m_saved = -1;
}

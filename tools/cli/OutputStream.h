#pragma once
// Standard output as a stream that remembers why a write failed: a full disk, a pipe whose
// reader went away, a closed descriptor. Output is lost once a write fails; the program then
// reports the reason instead of success.

#include <array>
#include <ostream>
#include <streambuf>

class FdOutputBuffer : public std::streambuf {
public:
    // failedAlready: an errno value when the descriptor is known to be unusable, else 0.
    explicit FdOutputBuffer(int fd, int failedAlready = 0);
    FdOutputBuffer(const FdOutputBuffer&) = delete;
    FdOutputBuffer& operator=(const FdOutputBuffer&) = delete;

    // The errno value of the first failed write, or 0.
    int Error() const { return m_error; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Drain();

    int m_fd;
    int m_error;
    std::array<char, 1 << 16> m_buffer{};
};

// Keeps descriptors 0 to 2 taken (by /dev/null where one is closed), so no file the program
// opens lands on them; returns EBADF when standard output was closed, else 0.
int KeepStandardDescriptors();

// Flushes out and, when any write to it failed, says so in one line on err. The exit status:
// the given one, or 2 after a write error.
int FinishOutput(std::ostream& out, const FdOutputBuffer& buffer, std::ostream& err,
                 int status);

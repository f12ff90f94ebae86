/*
 * Collects a stream's output in a fixed buffer and passes it to a descriptor with write,
 * remembering the errno of the first failure. A full buffer and a flush both end in Drain, and
 * FinishOutput flushes before it looks at the stored error, since the last bytes may fail only
 * then.
 */
#include "tools/cli/OutputStream.h"

#include "tools/cli/ExitStatus.h"
#include "tools/cli/ProgramName.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

FdOutputBuffer::FdOutputBuffer(int fd, int failedAlready) : m_fd(fd), m_error(failedAlready) {
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

// write may take fewer bytes than asked: with 100 pending and 60 taken, the loop asks again for
// the other 40.
bool FdOutputBuffer::Drain() {
    const char* next = pbase();
    const char* const end = pptr();
    while (m_error == 0 && next < end) {
        const ssize_t written = ::write(m_fd, next, static_cast<std::size_t>(end - next));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) m_error = errno;
        else if (written == 0) m_error = EIO;
        else next += written;
    }
    // Emptied after a failure too, so later output is dropped instead of filling the buffer.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return m_error == 0;
}

FdOutputBuffer::int_type FdOutputBuffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int FdOutputBuffer::sync() {
    return Drain() ? 0 : -1;
}

int KeepStandardDescriptors() {
    int stdoutError = 0;
    // Goes upward because open gives the lowest free descriptor: a closed 0 is filled by 0 itself
    // before 1 is tested.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        if (fd == STDOUT_FILENO) stdoutError = EBADF;
        const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
    return stdoutError;
}

int FinishOutput(std::ostream& out, const FdOutputBuffer& buffer, std::ostream& err,
                 int status) {
    out.flush();
    if (buffer.Error() == 0) return status;
    Complain(err, std::string("cannot write output: ") + std::strerror(buffer.Error()));
    return kExitUsage;
}

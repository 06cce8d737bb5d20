/*
 * Repeats the write until all bytes are taken; after a failure it refuses every later call, so the
 * stored errno stays that of the first.
 */
#include "fd_sink.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace wavemix {

bool FdSink::Write(const void* bytes, std::size_t size) {
    if (errorNumber_ != 0) return false;
    const char* next = static_cast<const char*>(bytes);
    while (size > 0) {
        const ssize_t written = write(fd_, next, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN && giveUp_) {
                pollfd room{fd_, POLLOUT, 0};
                // Room or an error on the descriptor ends the poll early, and the next write then
                // shows which it was.
                if (poll(&room, 1, 100) == 0 && giveUp_()) {
                    errorNumber_ = EAGAIN;
                    return false;
                }
                continue;
            }
            errorNumber_ = errno;
            return false;
        }
        next += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace wavemix

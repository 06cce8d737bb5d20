// A sink that writes straight through an open file descriptor.
#pragma once

#include <functional>

#include "byte_sink.h"

namespace wavemix {

class FdSink final : public ByteSink {
  public:
    explicit FdSink(int fd) : fd_(fd) {}
    // For a descriptor without blocking: `giveUp` is asked whenever it has
    // taken nothing for a tenth of a second, and true ends the write with
    // EAGAIN.
    FdSink(int fd, std::function<bool()> giveUp) : fd_(fd), giveUp_(std::move(giveUp)) {}

    // Writes everything, across short writes and interruptions.
    bool Write(const void* bytes, std::size_t size) override;
    // The errno of the first failed write, 0 while none has failed.
    int ErrorNumber() const { return errorNumber_; }

  private:
    int fd_;
    std::function<bool()> giveUp_;
    int errorNumber_ = 0;
};

}  // namespace wavemix

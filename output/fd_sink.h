// A sink that writes straight through an open file descriptor.
#pragma once

#include "byte_sink.h"

namespace wavemix {

class FdSink final : public ByteSink {
  public:
    explicit FdSink(int fd) : fd_(fd) {}

    // Writes everything, across short writes and interruptions.
    bool Write(const void* bytes, std::size_t size) override;
    // The errno of the first failed write, 0 while none has failed.
    int ErrorNumber() const { return errorNumber_; }

  private:
    int fd_;
    int errorNumber_ = 0;
};

}  // namespace wavemix

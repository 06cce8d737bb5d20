// A sink that keeps the bytes in memory, for a file that must be complete
// before its old content is touched.
#pragma once

#include <vector>

#include "byte_sink.h"

namespace wavemix {

class MemorySink final : public ByteSink {
  public:
    // False, and OutOfMemory() true, when the bytes do not fit in memory.
    bool Write(const void* bytes, std::size_t size) override;
    bool OutOfMemory() const { return outOfMemory_; }
    const std::vector<unsigned char>& Bytes() const { return bytes_; }

  private:
    std::vector<unsigned char> bytes_;
    bool outOfMemory_ = false;
};

}  // namespace wavemix

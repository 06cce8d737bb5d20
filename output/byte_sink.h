// What an encoder writes its bytes to. Encoders never learn where the bytes
// go; that is decided once, by WriteOutput.
#pragma once

#include <cstddef>

namespace wavemix {

class ByteSink {
  public:
    // Appends `size` bytes. False when they could not be taken: the encoder
    // then stops and fails, and the owner of the sink says why.
    virtual bool Write(const void* bytes, std::size_t size) = 0;

  protected:
    ~ByteSink() = default;
};

}  // namespace wavemix

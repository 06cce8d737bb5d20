#include "memory_sink.h"

#include <new>

namespace wavemix {

bool MemorySink::Write(const void* bytes, std::size_t size) {
    if (outOfMemory_) return false;
    const auto* first = static_cast<const unsigned char*>(bytes);
    // Encoders are often C libraries that an exception must not cross.
    try {
        bytes_.insert(bytes_.end(), first, first + size);
    } catch (const std::bad_alloc&) {
        outOfMemory_ = true;
        return false;
    }
    return true;
}

}  // namespace wavemix

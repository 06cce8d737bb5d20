/*
 * Encodes the picture wholly in memory and opens the file only once that has succeeded, so a
 * failed encoding leaves an existing file untouched.
 */
#include "png_image.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "memory_sink.h"
#include "png_encoder.h"

namespace wavemix::test {

bool WritePng(const std::filesystem::path& path, const RgbImage& image, std::string& error) {
    MemorySink sink;
    if (!EncodeSmallestPng(image.width, image.height, image.rgb, sink, error)) {
        // A sink that ran out of memory replaces the encoder's own message.
        if (sink.OutOfMemory()) error = "out of memory";
        error = path.string() + ": " + error;
        return false;
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(sink.Bytes().data()),
               static_cast<std::streamsize>(sink.Bytes().size()));
    // Closing flushes the buffered bytes, so a late write error shows in the test below.
    file.close();
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace wavemix::test

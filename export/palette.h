// The colour table of an indexed image: GIF holds at most 256 colours. The
// picture has a handful of drawing colours and the greys of anti-aliased
// text, usually far fewer, and then every colour is kept exactly.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

namespace wavemix {

namespace palette_detail {
struct FreeDeleter {
    void operator()(void* memory) const { std::free(memory); }
};
// One entry per 24-bit colour. calloc hands out untouched zero pages, so
// only the pages of colours that occur ever cost anything.
template <typename T>
using ColorTable = std::unique_ptr<T[], FreeDeleter>;
}  // namespace palette_detail

// How often each colour occurs in the pixels shown to it.
class ColorCensus {
  public:
    ColorCensus();

    // `pixels` are 0xFFRRGGBB words.
    void Add(const std::uint32_t* pixels, std::size_t count);

    // The colours seen, as 0xRRGGBB, in the order first seen.
    std::span<const std::uint32_t> Colors() const { return seen_; }
    std::uint32_t Count(std::uint32_t rgb) const { return counts_[rgb]; }

  private:
    palette_detail::ColorTable<std::uint32_t> counts_;
    std::vector<std::uint32_t> seen_;
};

class Palette {
  public:
    // Every colour of `census` gets its own entry if they fit in `capacity`.
    // Otherwise the `exact` colours (0xRRGGBB) that occur keep theirs, the
    // most frequent others fill the rest, and each remaining colour maps to
    // its nearest entry.
    Palette(const ColorCensus& census, std::span<const std::uint32_t> exact, int capacity);

    // The entries as 0xRRGGBB.
    std::span<const std::uint32_t> Entries() const { return entries_; }
    // The entry of a 0xFFRRGGBB pixel that the census saw.
    std::uint8_t IndexOf(std::uint32_t pixel) const { return index_[pixel & 0xFFFFFFu]; }
    // How many colours had to share an entry with another.
    int MappedColors() const { return mappedColors_; }

  private:
    std::vector<std::uint32_t> entries_;
    palette_detail::ColorTable<std::uint8_t> index_;
    int mappedColors_ = 0;
};

}  // namespace wavemix

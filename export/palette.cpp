/*
 * Counts the colours of a picture and reduces them to a table of entries with a direct lookup from
 * colour to entry number. A census has to be fed all its pixels first, because the palette reads
 * it during construction and keeps no link to it. Both sides use tables indexed by the 24-bit
 * colour itself, so a lookup is one array access.
 */
#include "palette.h"

#include <algorithm>
#include <climits>
#include <new>

namespace wavemix {
namespace {

constexpr std::size_t kColorCount = std::size_t{1} << 24;

template <typename T>
palette_detail::ColorTable<T> ZeroTable() {
    // The zeroes matter: Add takes a count of 0 to mean a colour not seen yet.
    T* table = static_cast<T*>(std::calloc(kColorCount, sizeof(T)));
    if (table == nullptr) throw std::bad_alloc();
    return palette_detail::ColorTable<T>(table);
}

int Channel(std::uint32_t rgb, int shift) {
    return static_cast<int>((rgb >> shift) & 0xFFu);
}

// No square root, as the distances are just compared. The largest, black to white, is 3 * 255 *
// 255 = 195075.
long SquaredDistance(std::uint32_t a, std::uint32_t b) {
    long sum = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const long d = Channel(a, shift) - Channel(b, shift);
        sum += d * d;
    }
    return sum;
}

}  // namespace

ColorCensus::ColorCensus() : counts_(ZeroTable<std::uint32_t>()) {}

void ColorCensus::Add(const std::uint32_t* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t rgb = pixels[i] & 0xFFFFFFu;
        std::uint32_t& n = counts_[rgb];
        if (n == 0) seen_.push_back(rgb);
        // Stops at the maximum: wrapping round to 0 would list the colour in seen_ a second time.
        if (n != UINT32_MAX) ++n;
    }
}

Palette::Palette(const ColorCensus& census, std::span<const std::uint32_t> exact, int capacity)
    : index_(ZeroTable<std::uint8_t>()) {
    const std::span<const std::uint32_t> colors = census.Colors();
    if (static_cast<int>(colors.size()) <= capacity) {
        entries_.assign(colors.begin(), colors.end());
    } else {
        for (std::uint32_t rgb : exact) {
            if (census.Count(rgb) > 0 &&
                std::find(entries_.begin(), entries_.end(), rgb) == entries_.end()) {
                entries_.push_back(rgb);
            }
        }
        std::vector<std::uint32_t> others;
        for (std::uint32_t rgb : colors) {
            if (std::find(entries_.begin(), entries_.end(), rgb) == entries_.end()) {
                others.push_back(rgb);
            }
        }
        // Stable, so equally frequent colours stay in the order first seen.
        std::stable_sort(others.begin(), others.end(), [&](std::uint32_t a, std::uint32_t b) {
            return census.Count(a) > census.Count(b);
        });
        // With capacity 256 and 6 exact entries, room is 250. The inner min keeps the unsigned
        // subtraction from wrapping.
        const std::size_t room = capacity - std::min<std::size_t>(entries_.size(), capacity);
        entries_.insert(entries_.end(), others.begin(),
                        others.begin() + std::min(room, others.size()));
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        index_[entries_[i]] = static_cast<std::uint8_t>(i);
    }
    for (std::uint32_t rgb : colors) {
        if (std::find(entries_.begin(), entries_.end(), rgb) != entries_.end()) continue;
        // On a tie min_element returns the first, so the lower entry wins.
        const auto nearest = std::min_element(
            entries_.begin(), entries_.end(), [&](std::uint32_t a, std::uint32_t b) {
                return SquaredDistance(a, rgb) < SquaredDistance(b, rgb);
            });
        index_[rgb] = static_cast<std::uint8_t>(nearest - entries_.begin());
        ++mappedColors_;
    }
}

}  // namespace wavemix

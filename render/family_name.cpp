/*
 * Compares two names in one pass, without building normalised copies.
 */
#include "family_name.h"

#include <cstddef>

namespace wavemix {

bool SameFamilyName(std::string_view a, std::string_view b) {
    auto next = [](std::string_view text, std::size_t& i) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i == text.size()) return -1;
        // Unsigned, so that a byte 0xFF gives 255 and not the -1 that marks the end.
        const unsigned char c = static_cast<unsigned char>(text[i++]);
        return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : static_cast<int>(c);
    };
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        const int ca = next(a, i);
        const int cb = next(b, j);
        if (ca != cb) return false;
        // Equal and negative means both names ended together.
        if (ca < 0) return true;
    }
}

}  // namespace wavemix

// UTF-8 to code points, tolerant of bad input.
#pragma once

#include <cstddef>
#include <string_view>

namespace wavemix {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// The code point starting at text[offset], which must be inside text; offset
// moves past it. An ill-formed sequence gives U+FFFD once per maximal
// ill-formed part (overlong forms, surrogates, values above U+10FFFF, stray
// continuation bytes and truncated sequences), as Unicode recommends.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);

}  // namespace wavemix

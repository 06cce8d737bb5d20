#include "utf8_decode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace wavemix {
namespace {

std::u32string DecodeAll(std::string_view text) {
    std::u32string out;
    for (std::size_t offset = 0; offset < text.size();) out += NextCodePoint(text, offset);
    return out;
}

std::string Bytes(std::string_view text) {
    std::string out;
    for (char c : text) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, " %02X", static_cast<unsigned char>(c));
        out += buffer;
    }
    return out;
}

std::string Hex(const std::u32string& codePoints) {
    std::string text;
    for (char32_t c : codePoints) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, " U+%04X", static_cast<unsigned>(c));
        text += buffer;
    }
    return text;
}

TEST(NextCodePoint, DecodesWellFormedAndReplacesIllFormedParts) {
    // Ill-formed rows follow Unicode's "maximal subpart" practice (Unicode
    // standard, chapter 3, U+FFFD substitution): one U+FFFD for a lead byte
    // with the valid start of its sequence, one per byte that cannot start one.
    constexpr char32_t R = kReplacementCharacter;
    struct Case {
        std::string_view input;
        std::u32string want;
    };
    const Case cases[] = {
        {"x", U"x"},
        {"720\xC2\xB0", U"720\u00B0"},        // degree sign
        {"R\xC2\xB2", U"R\u00B2"},            // superscript two
        {"\xE2\x82\xAC", U"\u20AC"},          // euro sign, three bytes
        {"\xF0\x9F\x98\x80", U"\U0001F600"},  // four bytes
        {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},  // largest code point
        {"\xB0", {R}},                        // Windows-1252 degree byte alone
        {"\x80x", {R, U'x'}},                 // stray continuation byte
        {"\xC0\xAF", {R, R}},                 // overlong '/': C0 never starts a sequence
        {"\xE0\x80\x80", {R, R, R}},          // overlong: E0 needs A0..BF next
        {"\xED\xA0\x80", {R, R, R}},          // surrogate D800
        {"\xF4\x90\x80\x80", {R, R, R, R}},   // above U+10FFFF
        {"\xF5\x80", {R, R}},                 // F5 never starts a sequence
        {"\xE2\x82", {R}},                    // truncated at the end: one part
        {"\xE2\x82x", {R, U'x'}},             // truncated before ASCII
        {"\xF0\x9F\x98", {R}},                // truncated four-byte sequence
        {"\xFF\xFE", {R, R}},
    };
    for (const Case& c : cases) {
        const std::u32string got = DecodeAll(c.input);
        EXPECT_EQ(got, c.want) << "decode(" << Bytes(c.input) << " ) =" << Hex(got) << ", want"
                               << Hex(c.want);
    }
}

}  // namespace
}  // namespace wavemix

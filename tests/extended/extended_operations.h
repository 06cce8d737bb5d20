// The operations that the software extended type is checked on against the
// x87, written once for either number type: the differential runs them on
// both side by side, the stored x87 results are made with them on the x87,
// and every build replays those with its own Extended.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "soft_extended.h"

namespace wavemix::test {

// One extended number's 80 bits, as both types lay them out; a result that
// is a double or a truth value is held in the significand.
struct ExtendedBits {
    std::uint16_t signExponent;
    std::uint64_t significand;
    bool operator==(const ExtendedBits&) const = default;
};

enum class Operation {
    Add,
    Subtract,
    Multiply,
    Divide,
    Sqrt,
    ToDouble,
    FromDouble,
    Floor,
    Ceil,
    Less,
    Equal
};
inline constexpr int kOperationCount = static_cast<int>(Operation::Equal) + 1;

// One word each, as the stored results name them.
inline const char* NameOf(Operation operation) {
    static const char* const kNames[] = {"+",          "-",     "*",    "/", "sqrt", "todouble",
                                         "fromdouble", "floor", "ceil", "<", "=="};
    return kNames[static_cast<int>(operation)];
}

inline std::string Describe(ExtendedBits bits) {
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", bits.signExponent,
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

inline SoftExtended ToSoftware(ExtendedBits bits) {
    return SoftExtended::FromBits(bits.signExponent, bits.significand);
}
inline ExtendedBits BitsOf(SoftExtended x) {
    return {x.SignExponent(), x.Significand()};
}
inline SoftExtended SquareRoot(SoftExtended x) {
    return Sqrt(x);
}
inline SoftExtended RoundedDown(SoftExtended x) {
    return Floor(x);
}
inline SoftExtended RoundedUp(SoftExtended x) {
    return Ceil(x);
}

#if defined(__x86_64__)
// The x87's own: long double is its format here.
inline long double ToHardware(ExtendedBits bits) {
    long double x = 0;
    std::memcpy(&x, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &bits.signExponent, sizeof bits.signExponent);
    return x;
}
inline ExtendedBits BitsOf(long double x) {
    ExtendedBits bits{};
    std::memcpy(&bits.significand, &x, sizeof bits.significand);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&x) + 8,
                sizeof bits.signExponent);
    return bits;
}
inline long double SquareRoot(long double x) {
    return std::sqrt(x);
}
inline long double RoundedDown(long double x) {
    return std::floor(x);
}
inline long double RoundedUp(long double x) {
    return std::ceil(x);
}
#endif

// The number with these bits, of either type.
template <typename Number>
Number FromExtendedBits(ExtendedBits bits);
template <>
inline SoftExtended FromExtendedBits<SoftExtended>(ExtendedBits bits) {
    return ToSoftware(bits);
}
#if defined(__x86_64__)
template <>
inline long double FromExtendedBits<long double>(ExtendedBits bits) {
    return ToHardware(bits);
}
#endif

// One operation on Number (long double on the x87, or SoftExtended); unary
// operations take a alone, except that the conversion from double reads a's
// significand, changed by b's sign and exponent, as a double's bits.
template <typename Number>
ExtendedBits Apply(Operation operation, ExtendedBits a, ExtendedBits b) {
    const Number x = FromExtendedBits<Number>(a);
    const Number y = FromExtendedBits<Number>(b);
    switch (operation) {
        case Operation::Add:
            return BitsOf(x + y);
        case Operation::Subtract:
            return BitsOf(x - y);
        case Operation::Multiply:
            return BitsOf(x * y);
        case Operation::Divide:
            return BitsOf(x / y);
        case Operation::Sqrt:
            return BitsOf(SquareRoot(x));
        case Operation::ToDouble:
            return {0, std::bit_cast<std::uint64_t>(static_cast<double>(x))};
        case Operation::FromDouble:
            return BitsOf(Number(
                std::bit_cast<double>(a.significand ^ (std::uint64_t{b.signExponent} << 48))));
        case Operation::Floor:
            return BitsOf(RoundedDown(x));
        case Operation::Ceil:
            return BitsOf(RoundedUp(x));
        case Operation::Less:
            return {0, (x < y) + 2u * (y < x) + 4u * (x <= y)};
        case Operation::Equal:
            return {0, (x == y) + 2u * (x != y)};
    }
    return {};
}

}  // namespace wavemix::test

#include "differential.h"

#include <algorithm>
#include <utility>

namespace wavemix::test {
namespace {

constexpr int kBias = SoftExtended::kBias;
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

ExtendedBits Make(bool negative, int exponentField, std::uint64_t significand) {
    return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (exponentField & 0x7FFF)),
            significand};
}

// A normal number with a random sign and significand and an unbiased
// exponent in [low, high].
ExtendedBits RandomNormal(std::mt19937_64& engine, int low, int high) {
    const int exponent = low + static_cast<int>(engine() % static_cast<unsigned>(high - low + 1));
    return Make(engine() & 1, exponent + kBias, engine() | kTop);
}

// A significand with only the top `bits` bits random, the integer bit set.
std::uint64_t ShortSignificand(std::mt19937_64& engine, int bits) {
    const std::uint64_t mask = bits >= 64 ? ~std::uint64_t{0} : ~(~std::uint64_t{0} >> bits);
    return (engine() & mask) | kTop;
}

void Ordinary(std::mt19937_64& e, ExtendedBits& a, ExtendedBits& b) {
    a = RandomNormal(e, -80, 80);
    b = RandomNormal(e, -80, 80);
}

// b shifted 0 to 140 places below a.
void AlignmentShifts(std::mt19937_64& e, ExtendedBits& a, ExtendedBits& b) {
    a = RandomNormal(e, -20, 20);
    const int shift = static_cast<int>(e() % 141);
    b = Make(e() & 1, a.signExponent % 0x8000 - shift, e() | kTop);
}

// Short significands: sums and products that are exactly halfway between
// two neighbours, or a unit away from it.
void Ties(std::mt19937_64& e, ExtendedBits& a, ExtendedBits& b) {
    const int bits = 30 + static_cast<int>(e() % 6);
    a = Make(e() & 1, kBias + static_cast<int>(e() % 8), ShortSignificand(e, bits));
    const int shift = static_cast<int>(e() % 3) == 0 ? 0 : 62 + static_cast<int>(e() % 5);
    b = Make(e() & 1, a.signExponent % 0x8000 - shift, ShortSignificand(e, bits));
    if (e() % 4 == 0) b.significand |= 1 + (e() & 1);
}

// Nearly equal magnitudes: subtraction cancels most bits.
void Cancellation(std::mt19937_64& e, ExtendedBits& a, ExtendedBits& b) {
    a = RandomNormal(e, -30, 30);
    b = a;
    b.signExponent ^= 0x8000;
    const int low = static_cast<int>(e() % 64);
    b.significand ^= e() >> low;
    b.significand |= kTop;
    if (e() & 1) b.signExponent = static_cast<std::uint16_t>(b.signExponent - 1);
}

// Near overflow and underflow, subnormal operands and results.
void RangeEdges(std::mt19937_64& e, ExtendedBits& a, ExtendedBits& b) {
    switch (e() % 4) {
        case 0:
            a = RandomNormal(e, 16300, 16383);
            b = RandomNormal(e, -10, 100);
            break;
        case 1:
            a = RandomNormal(e, -16382, -16300);
            b = RandomNormal(e, -100, 10);
            break;
        case 2:
            a = Make(e() & 1, 0, e() >> (1 + e() % 63));  // subnormal
            b = RandomNormal(e, -16382, -16250);
            break;
        default:
            a = Make(e() & 1, 0, e() >> (1 + e() % 63));
            b = RandomNormal(e, -60, 60);
            break;
    }
    if (e() & 1) std::swap(a, b);
}

// Zeros, infinities, NaNs and the largest and least numbers, against
// anything.
ExtendedBits RandomSpecial(std::mt19937_64& e) {
    switch (e() % 7) {
        case 0:
            return Make(e() & 1, 0, 0);
        case 1:
            return Make(e() & 1, 0x7FFF, kTop);
        case 2:
            return Make(e() & 1, 0x7FFF, kTop | (std::uint64_t{1} << 62) | (e() >> 2));  // quiet
        case 3:
            return Make(e() & 1, 0x7FFF, kTop | ((e() >> 2) | 1));  // signalling
        case 4:
            return Make(e() & 1, 0x7FFE, ~std::uint64_t{0});
        case 5:
            return Make(e() & 1, 0, 1);
        default:
            return RandomNormal(e, -40, 40);
    }
}
void Specials(std::mt19937_64& e, ExtendedBits& a, ExtendedBits& b) {
    a = RandomSpecial(e);
    b = RandomSpecial(e);
}

// Whole numbers and halves near them, for floor, ceil and the roundings.
void NearWholeNumbers(std::mt19937_64& e, ExtendedBits& a, ExtendedBits& b) {
    const int exponent = static_cast<int>(e() % 70) - 3;
    const int keep = std::max(1, std::min(64, exponent + 1 + static_cast<int>(e() % 3)));
    a = Make(e() & 1, kBias + exponent, ShortSignificand(e, keep));
    b = RandomNormal(e, -5, 5);
}

}  // namespace

const OperandClass kOperandClasses[] = {
    {"ordinary", Ordinary},
    {"alignment shifts 0-140", AlignmentShifts},
    {"ties", Ties},
    {"cancellation", Cancellation},
    {"range edges", RangeEdges},
    {"specials", Specials},
    {"near whole numbers", NearWholeNumbers},
};
const int kOperandClassCount = sizeof kOperandClasses / sizeof kOperandClasses[0];

Mismatch Compare(Operation operation, const OperandClass& operands, long count,
                 std::uint64_t seed) {
    std::mt19937_64 engine(seed);
    Mismatch mismatch;
    for (long i = 0; i < count; ++i) {
        ExtendedBits a{};
        ExtendedBits b{};
        operands.make(engine, a, b);
        const ExtendedBits hardware = Apply<long double>(operation, a, b);
        const ExtendedBits software = Apply<SoftExtended>(operation, a, b);
        if (hardware == software) continue;
        if (mismatch.count++ == 0) {
            mismatch.first = Describe(a) + " " + NameOf(operation) + " " + Describe(b) +
                             ": software " + Describe(software) + ", x87 " + Describe(hardware);
        }
    }
    return mismatch;
}

}  // namespace wavemix::test

#include "differential.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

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

long double ToHardware(ExtendedBits bits) {
    long double x = 0;
    std::memcpy(&x, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &bits.signExponent, sizeof bits.signExponent);
    return x;
}

ExtendedBits BitsOf(long double x) {
    ExtendedBits bits{};
    std::memcpy(&bits.significand, &x, sizeof bits.significand);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&x) + 8,
                sizeof bits.signExponent);
    return bits;
}

ExtendedBits BitsOf(SoftExtended x) {
    return {x.SignExponent(), x.Significand()};
}

SoftExtended ToSoftware(ExtendedBits bits) {
    return SoftExtended::FromBits(bits.signExponent, bits.significand);
}

std::string Describe(ExtendedBits bits) {
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", bits.signExponent,
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

const char* NameOf(Operation operation) {
    static const char* const kNames[] = {"+",           "-",     "*",    "/", "sqrt", "to double",
                                         "from double", "floor", "ceil", "<", "=="};
    return kNames[static_cast<int>(operation)];
}

namespace {

// The result of one operation as bits: extended results as they are, a
// double or a truth value in the significand.
struct Results {
    ExtendedBits hardware;
    ExtendedBits software;
};

Results Run(Operation operation, ExtendedBits a, ExtendedBits b) {
    const long double ha = ToHardware(a);
    const long double hb = ToHardware(b);
    const SoftExtended sa = ToSoftware(a);
    const SoftExtended sb = ToSoftware(b);
    switch (operation) {
        case Operation::Add:
            return {BitsOf(ha + hb), BitsOf(sa + sb)};
        case Operation::Subtract:
            return {BitsOf(ha - hb), BitsOf(sa - sb)};
        case Operation::Multiply:
            return {BitsOf(ha * hb), BitsOf(sa * sb)};
        case Operation::Divide:
            return {BitsOf(ha / hb), BitsOf(sa / sb)};
        case Operation::Sqrt:
            return {BitsOf(std::sqrt(ha)), BitsOf(Sqrt(sa))};
        case Operation::ToDouble:
            return {{0, std::bit_cast<std::uint64_t>(static_cast<double>(ha))},
                    {0, std::bit_cast<std::uint64_t>(static_cast<double>(sa))}};
        case Operation::FromDouble: {
            // a's bits taken as a double's.
            const double d =
                std::bit_cast<double>(a.significand ^ (std::uint64_t{b.signExponent} << 48));
            return {BitsOf(static_cast<long double>(d)), BitsOf(SoftExtended(d))};
        }
        case Operation::Floor:
            return {BitsOf(std::floor(ha)), BitsOf(Floor(sa))};
        case Operation::Ceil:
            return {BitsOf(std::ceil(ha)), BitsOf(Ceil(sa))};
        case Operation::Less:
            return {{0, (ha < hb) + 2u * (hb < ha) + 4u * (ha <= hb)},
                    {0, (sa < sb) + 2u * (sb < sa) + 4u * (sa <= sb)}};
        case Operation::Equal:
            return {{0, (ha == hb) + 2u * (ha != hb)}, {0, (sa == sb) + 2u * (sa != sb)}};
    }
    return {};
}

}  // namespace

Mismatch Compare(Operation operation, const OperandClass& operands, long count,
                 std::uint64_t seed) {
    std::mt19937_64 engine(seed);
    Mismatch mismatch;
    for (long i = 0; i < count; ++i) {
        ExtendedBits a{};
        ExtendedBits b{};
        operands.make(engine, a, b);
        const Results r = Run(operation, a, b);
        if (r.hardware == r.software) continue;
        if (mismatch.count++ == 0) {
            mismatch.first = Describe(a) + " " + NameOf(operation) + " " + Describe(b) +
                             ": software " + Describe(r.software) + ", x87 " + Describe(r.hardware);
        }
    }
    return mismatch;
}

}  // namespace wavemix::test

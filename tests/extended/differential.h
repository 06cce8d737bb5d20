// The software extended type against the x87 on the same operands: classes
// of operands that reach the corners of the rounding, each replayable from a
// seed. Shared by the test suite and the long run.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "soft_extended.h"

namespace wavemix::test {

// One extended number's 80 bits, as both types lay them out.
struct ExtendedBits {
    std::uint16_t signExponent;
    std::uint64_t significand;
    bool operator==(const ExtendedBits&) const = default;
};

long double ToHardware(ExtendedBits bits);
ExtendedBits BitsOf(long double x);
ExtendedBits BitsOf(SoftExtended x);
SoftExtended ToSoftware(ExtendedBits bits);
std::string Describe(ExtendedBits bits);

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
const char* NameOf(Operation operation);

// A generator of operand pairs.
struct OperandClass {
    const char* name;
    void (*make)(std::mt19937_64& engine, ExtendedBits& a, ExtendedBits& b);
};
extern const OperandClass kOperandClasses[];
extern const int kOperandClassCount;

struct Mismatch {
    long count = 0;
    std::string first;  // the first mismatch, described
};

// Runs `count` operations of the class from `seed` through both types.
Mismatch Compare(Operation operation, const OperandClass& operands, long count, std::uint64_t seed);

}  // namespace wavemix::test

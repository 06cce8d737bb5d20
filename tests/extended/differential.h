// The software extended type against the x87 on the same operands: classes
// of operands that reach the corners of the rounding, each replayable from a
// seed. Shared by the test suite, the long run and the program that stores
// the x87's results.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "extended_operations.h"

namespace wavemix::test {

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

/*
 * Checks that Extended gives the x87's results bit for bit, and that the two roundings to whole
 * numbers treat halves as expected. In the bit tests, operands start as raw sign, exponent and
 * significand, become numbers, go through one operation, and return to raw bits for the
 * comparison. A small table and a file of stored results are replayed with whichever type Extended
 * is in the build. On x86-64 the software type also runs side by side with the hardware on
 * generated operands. The table uses the local Fields and Apply, the other bit tests their
 * counterparts in the test namespace.
 */
#include "extended.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "extended_operations.h"

#if defined(__x86_64__)
#include "differential.h"
#include "test_seed.h"
#endif

namespace wavemix {
namespace {

// Results are compared as bits because floating-point equality would take -0 for +0 and would
// never match a NaN with itself.
struct Fields {
    std::uint16_t signExponent;
    std::uint64_t significand;
    bool operator==(const Fields&) const = default;
};

Extended FromFields(Fields f) {
#ifdef WAVEMIX_HARDWARE_EXTENDED
    // The x87 format fills ten bytes, significand first and then sign and exponent, while a long
    // double is larger; starting from zero leaves no byte of x unset before the copies.
    long double x = 0;
    std::memcpy(&x, &f.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &f.signExponent, 2);
    return x;
#else
    return SoftExtended::FromBits(f.signExponent, f.significand);
#endif
}

Fields FieldsOf(Extended x) {
#ifdef WAVEMIX_HARDWARE_EXTENDED
    Fields f{};
    std::memcpy(&f.significand, &x, 8);
    std::memcpy(&f.signExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return f;
#else
    return {x.SignExponent(), x.Significand()};
#endif
}

enum class Op { Add, Multiply, Divide, Sqrt, Floor, Ceil };

struct Row {
    Op op;
    // Biased exponent 0x3fff stands for 2^0, so the first row divides 1 (3fff:8000000000000000) by
    // 3 (4000:c000000000000000) and wants a third, its last digit rounded up from a to b. Rows for
    // the unary operations put zeros in b, which Apply then ignores.
    Fields a, b, want;
};

// Results made on an x87 (x86-64, g++), which every platform's Extended
// must give bit for bit: a third and its sum, ties to even, cancellation, a
// subnormal product, overflow to infinity, roots, floor and ceil of a half,
// and a quotient that underflows to zero.
const Row kRows[] = {
    {Op::Divide,
     {0x3fff, 0x8000000000000000},
     {0x4000, 0xc000000000000000},
     {0x3ffd, 0xaaaaaaaaaaaaaaab}},
    {Op::Add,
     {0x3ffe, 0xaaaaaaaaaaaaaaab},
     {0x3ffd, 0xaaaaaaaaaaaaaaab},
     {0x3fff, 0x8000000000000000}},
    {Op::Add,
     {0x3fff, 0x8000000000000000},
     {0x3fbf, 0x8000000000000000},
     {0x3fff, 0x8000000000000000}},
    {Op::Add,
     {0x3fff, 0x8000000000000002},
     {0x3fbf, 0x8000000000000000},
     {0x3fff, 0x8000000000000002}},
    {Op::Add,
     {0x3fff, 0x8000000000000001},
     {0xbfff, 0x8000000000000000},
     {0x3fc0, 0x8000000000000000}},
    {Op::Multiply,
     {0x4000, 0x9555555555555555},
     {0x3ffe, 0xb333333333333333},
     {0x3fff, 0xd111111111111110}},
    {Op::Multiply,
     {0x0000, 0x0000000000000020},
     {0x3ffe, 0xc000000000000000},
     {0x0000, 0x0000000000000018}},
    {Op::Add,
     {0x7ffe, 0xffffffff00000000},
     {0x7ffe, 0xffffffff00000000},
     {0x7fff, 0x8000000000000000}},
    {Op::Sqrt, {0x4000, 0xd555555555555555}, {0, 0}, {0x3fff, 0xe9b1e8c246e5f4b0}},
    {Op::Sqrt, {0x4001, 0xe000000000000000}, {0, 0}, {0x4000, 0xa953fd4e97c74dbc}},
    {Op::Floor, {0xc000, 0xa000000000000000}, {0, 0}, {0xc000, 0xc000000000000000}},
    {Op::Ceil, {0xc000, 0xa000000000000000}, {0, 0}, {0xc000, 0x8000000000000000}},
    {Op::Divide,
     {0x3bf9, 0x91a2b3c4d5e6f780},
     {0x7ffe, 0xffffffff00000000},
     {0x0000, 0x0000000000000000}},
};

Extended Apply(Op op, Extended a, Extended b) {
    switch (op) {
        case Op::Add:
            return a + b;
        case Op::Multiply:
            return a * b;
        case Op::Divide:
            return a / b;
        case Op::Sqrt:
            return Sqrt(a);
        case Op::Floor:
            return Floor(a);
        case Op::Ceil:
            return Ceil(a);
    }
    return a;
}

TEST(ExtendedTest, ExactResultBitsOfTheX87) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(testing::Message()
                     << "operation " << static_cast<int>(row.op) << ", a " << std::hex
                     << row.a.signExponent << ":" << row.a.significand);
        const Fields got = FieldsOf(Apply(row.op, FromFields(row.a), FromFields(row.b)));
        EXPECT_EQ(got.signExponent, row.want.signExponent);
        EXPECT_EQ(got.significand, row.want.significand);
    }
}

TEST(ExtendedTest, RoundingsToWholeNumbers) {
    // 2.5 and 3.5 show ties going to the even neighbour, 2 and 4, against 3 and 4 away from zero.
    // 0.49999999999999994 is the double just below a half: adding 0.5 to it in double arithmetic
    // gives 1, so a rounding built that way would miss the 0 wanted here.
    const struct {
        double x;
        long long nearest;
        long long awayFromZero;
    } cases[] = {{2.5, 2, 3},    {3.5, 4, 4},
                 {-2.5, -2, -3}, {0.49999999999999994, 0, 0},
                 {-0.5, 0, -1},  {1e15 + 0.5, 1000000000000000, 1000000000000001}};
    for (const auto& c : cases) {
        EXPECT_EQ(NearestInteger(c.x), c.nearest) << c.x;
        EXPECT_EQ(RoundHalfAwayFromZero(c.x), c.awayFromZero) << c.x;
    }
}

// Reads "sign and exponent:significand" in hex.
bool ReadBits(const std::string& text, test::ExtendedBits& bits) {
    unsigned signExponent = 0;
    std::uint64_t significand = 0;
    // The widths cap the fields at 16 and 64 bits. Empty or malformed text converts fewer than two
    // fields, and bits is then left as it was.
    if (std::sscanf(text.c_str(), "%4x:%16" SCNx64, &signExponent, &significand) != 2) return false;
    bits = {static_cast<std::uint16_t>(signExponent), significand};
    return true;
}

// The x87's stored results on every operand class of the differential (made
// by make_x87_results), replayed with this build's Extended: on x86-64 the
// x87 itself, which keeps the file true; elsewhere the software type, which
// thus meets every class on arm64 and WebAssembly too.
TEST(ExtendedTest, StoredX87ResultsOfEveryOperandClass) {
    std::ifstream file(WAVEMIX_X87_RESULTS);
    ASSERT_TRUE(file) << WAVEMIX_X87_RESULTS;
    std::string line;
    std::string operandClass;
    std::map<std::string, std::map<std::string, int>> rows;  // per class and operation
    int failures = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.starts_with("class ")) {
            // The rest of the line is taken whole, since class names such as "alignment shifts
            // 0-140" contain spaces.
            operandClass = line.substr(6);
            continue;
        }
        std::istringstream fields(line);
        std::string name, aText, bText, wantText;
        fields >> name >> aText >> bText >> wantText;
        int op = 0;
        // The bound is tested first because NameOf indexes its table unchecked; an unknown name
        // leaves op at kOperationCount, which the assertion below rejects.
        while (op < test::kOperationCount &&
               name != test::NameOf(static_cast<test::Operation>(op))) {
            ++op;
        }
        test::ExtendedBits a{}, b{}, want{};
        ASSERT_TRUE(op < test::kOperationCount && ReadBits(aText, a) && ReadBits(bText, b) &&
                    ReadBits(wantText, want))
            << line;
        ++rows[operandClass][name];
        const test::ExtendedBits got =
            test::Apply<Extended>(static_cast<test::Operation>(op), a, b);
        // The counter rises only on a mismatch, so the first ten are printed in full and the rest
        // still count towards the final check.
        if (got != want && ++failures <= 10) {
            ADD_FAILURE() << operandClass << ": " << aText << " " << name << " " << bText
                          << " gives " << test::Describe(got) << ", the x87 " << wantText;
        }
    }
    EXPECT_EQ(failures, 0);
    // Every class, each with every operation.
    EXPECT_EQ(rows.size(), 7u);
    // An operation absent from a class never got a key in its inner map, so the map's size reveals
    // the gap.
    for (const auto& [name, operations] : rows) {
        EXPECT_EQ(operations.size(), static_cast<std::size_t>(test::kOperationCount)) << name;
    }
}

#if defined(__x86_64__)

// The software type against the x87, every operation on every class of
// operands; about a million operations per class.
TEST(SoftExtendedDifferentialTest, AgreesWithTheX87) {
    // 131072 pairs for each of the 11 operations make 1441792 per class.
    constexpr long kPerOperation = 1 << 17;
    const std::uint64_t seed = test::TestSeed();
    for (int c = 0; c < test::kOperandClassCount; ++c) {
        for (int op = 0; op < test::kOperationCount; ++op) {
            // Compare seeds a new engine on each call, so all operations of a class see the same
            // operand pairs, while seed + c gives each class its own sequence. The failure message
            // prints that sum, the value needed to replay the run.
            const test::Mismatch m =
                test::Compare(static_cast<test::Operation>(op), test::kOperandClasses[c],
                              kPerOperation, seed + c);
            EXPECT_EQ(m.count, 0) << test::kOperandClasses[c].name << ", "
                                  << test::NameOf(static_cast<test::Operation>(op)) << ", seed "
                                  << seed + c << ": " << m.first;
        }
    }
}

#endif

}  // namespace
}  // namespace wavemix

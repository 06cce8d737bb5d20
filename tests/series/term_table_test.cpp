/*
 * Checks the frequencies and signed amplitudes that FillTermTable stores for each series type from
 * 0 to 10, and which entries it leaves alone. Every test starts from a fresh marked table, fills
 * it once and reads it back, so no state passes between fills. Hand-written entries pin selected
 * terms exactly, while the loops over terms 2 to 16 cover signs and extremes. Entry 1 is outside
 * the fill's range, which is why reading starts at term 2.
 */
#include "term_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace wavemix {
namespace {

// A table whose every entry holds a marker, so that a test sees which entries
// a fill wrote.
constexpr double kUntouched = -12345.0;

TermTable MarkedTable() {
    TermTable table;
    // Entries are indexed by term number, so the loop includes kTermTableSize itself; index 0 and
    // the tips get no marker.
    for (int k = 1; k <= kTermTableSize; ++k) {
        table.Amplitude[k] = kUntouched;
        table.Frequency[k] = kUntouched;
    }
    return table;
}

struct Entry {
    int frequency;
    int divisor;  // the amplitude is sign/divisor
    // +1 or -1; multiplying by it is exact, so negative terms can also be compared bit for bit.
    int sign;
};

// The first terms and the sixteenth of every series, from the series' rules
// written out by hand (frequency, amplitude).
struct TypeRow {
    FunctionType type;
    // The number in each name is the term number k, not a position in the row.
    Entry k2, k3, k4, k5, k16;
};
// For example, term 16 of type 9 is {31, 961, -1}: frequency 31 and amplitude -1/961, where 961 is
// 31 squared.
const TypeRow kFirstEntries[] = {
    {0, {2, 1, +1}, {3, 1, +1}, {4, 1, +1}, {5, 1, +1}, {16, 1, +1}},
    {1, {3, 1, +1}, {5, 1, +1}, {7, 1, +1}, {9, 1, +1}, {31, 1, +1}},
    {2, {2, 2, +1}, {3, 3, +1}, {4, 4, +1}, {5, 5, +1}, {16, 16, +1}},
    {3, {2, 2, +1}, {4, 4, -1}, {6, 6, +1}, {8, 8, -1}, {30, 30, +1}},
    {4, {2, 2, -1}, {3, 3, +1}, {4, 4, -1}, {5, 5, +1}, {16, 16, -1}},
    {5, {2, 2, -1}, {4, 3, +1}, {6, 4, -1}, {8, 5, +1}, {30, 16, -1}},
    {6, {3, 3, +1}, {5, 5, +1}, {7, 7, +1}, {9, 9, +1}, {31, 31, +1}},
    {7, {3, 2, +1}, {5, 3, +1}, {7, 4, +1}, {9, 5, +1}, {31, 16, +1}},
    {8, {2, 3, +1}, {3, 5, +1}, {4, 7, +1}, {5, 9, +1}, {16, 31, +1}},
    {9, {3, 9, -1}, {5, 25, +1}, {7, 49, -1}, {9, 81, +1}, {31, 961, -1}},
    {10, {2, 4, +1}, {3, 9, +1}, {4, 16, +1}, {5, 25, +1}, {16, 256, +1}},
};

TEST(FillTermTableTest, FirstEntriesOfEverySeries) {
    for (const TypeRow& row : kFirstEntries) {
        TermTable table = MarkedTable();
        FillTermTable(row.type, 16, table);
        const std::pair<int, Entry> expected[] = {
            {2, row.k2}, {3, row.k3}, {4, row.k4}, {5, row.k5}, {16, row.k16}};
        for (const auto& [k, entry] : expected) {
            SCOPED_TRACE("type " + std::to_string(row.type) + ", k " + std::to_string(k));
            EXPECT_EQ(table.Frequency[k], entry.frequency);
            // 1.0/m in double is the correctly rounded reciprocal: the same bits
            // as the extended reciprocal rounded once.
            EXPECT_EQ(table.Amplitude[k], entry.sign * (1.0 / entry.divisor));
        }
    }
}

TEST(FillTermTableTest, SignsAlternateByTermNumber) {
    // Type 3 starts positive; types 4, 5 and 9 start negative; then each
    // alternates. The other series are positive throughout.
    for (FunctionType type = 0; type <= 10; ++type) {
        TermTable table = MarkedTable();
        FillTermTable(type, 16, table);
        for (int k = 2; k <= 16; ++k) {
            const bool alternating = type == 3 || type == 4 || type == 5 || type == 9;
            const bool startsNegative = type != 3;
            // For type 4, k = 2 gives true == true, so negative; for type 3 it gives true ==
            // false, so positive, and k = 3 turns negative.
            const bool negative = alternating && ((k % 2 == 0) == startsNegative);
            EXPECT_EQ(std::signbit(table.Amplitude[k]), negative)
                << "type " << type << ", k " << k << ": Amplitude = " << table.Amplitude[k];
        }
    }
}

TEST(FillTermTableTest, LargestFrequencyAndSmallestAmplitudeAtSixteenTerms) {
    // Indexed by type. At k = 16 the values are k = 16, 2(k - 1) = 30 or 2k - 1 = 31.
    const int kLargestFrequency[11] = {16, 31, 16, 30, 16, 30, 31, 31, 16, 31, 16};
    // Declared outside the loop because the minimum is taken over all types together; type 9
    // supplies it at term 16.
    double smallest = 1.0;
    for (FunctionType type = 0; type <= 10; ++type) {
        TermTable table = MarkedTable();
        FillTermTable(type, 16, table);
        double largest = 0;
        for (int k = 2; k <= 16; ++k) {
            largest = std::max(largest, table.Frequency[k]);
            smallest = std::min(smallest, std::fabs(table.Amplitude[k]));
        }
        EXPECT_EQ(largest, kLargestFrequency[type]) << "type " << type;
    }
    EXPECT_EQ(smallest, 1.0 / 961);
}

TEST(FillTermTableTest, WritesOnlyEntriesTwoToN) {
    struct Case {
        FunctionType type;
        int n;
        int lastWritten;  // 1: nothing written
    };
    // Covers the shortest fill, one past 16 terms, counts below 2, and types just outside 0 to 10,
    // which must leave the table unchanged.
    const Case cases[] = {
        {2, 2, 2}, {9, 16, 16}, {0, 20, 20}, {2, 1, 1},
        {2, 0, 1}, {2, -5, 1},  {-1, 16, 1}, {11, 16, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ", n " + std::to_string(c.n));
        TermTable table = MarkedTable();
        FillTermTable(c.type, c.n, table);
        for (int k = 1; k <= kTermTableSize; ++k) {
            // With lastWritten 1 no k satisfies both conditions, so every entry must still hold
            // its marker.
            const bool written = k >= 2 && k <= c.lastWritten;
            EXPECT_EQ(table.Frequency[k] != kUntouched, written) << "Frequency[" << k << "]";
            EXPECT_EQ(table.Amplitude[k] != kUntouched, written) << "Amplitude[" << k << "]";
        }
    }
}

TEST(FillTermTableTest, TwoTermsOfTheStartSeries) {
    TermTable table = MarkedTable();
    FillTermTable(2, 2, table);
    EXPECT_EQ(table.Frequency[2], 2.0);
    EXPECT_EQ(table.Amplitude[2], 0.5);
}

}  // namespace
}  // namespace wavemix

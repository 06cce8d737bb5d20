#include "ellipse_reach.h"

#include <gtest/gtest.h>

#include <utility>

namespace wavemix::raster_detail {
namespace {

// The reach by its definition: u² h² <= w² (h² - v²) < (u + 1)² h².
bool IsReach(long long u, long long w, long long h, long long v) {
    const auto square = [](unsigned __int128 x) { return x * x; };
    const unsigned __int128 limit = square(w) * static_cast<unsigned __int128>(h * h - v * v);
    return u >= 0 && square(u) * square(h) <= limit && square(u + 1) * square(h) > limit;
}

// Every row of a w by h box: the integer reach meets its definition, and the
// extended steps, which boxes beyond the exact limit take, give the same.
void ExpectSameReachInEveryRow(long long w, long long h) {
    for (long long v = 0; v < h; ++v) {
        const long long exact = ExactReach(w, h, v);
        ASSERT_TRUE(IsReach(exact, w, h, v)) << w << " x " << h << ", v " << v << ": " << exact;
        ASSERT_EQ(ExtendedReach(w, h, v), exact) << w << " x " << h << ", v " << v;
    }
}

TEST(EllipseReachTest, IntegerAndExtendedStepsAgreeForAllSmallBoxes) {
    for (long long w = 1; w <= 100; ++w) {
        for (long long h = 1; h <= 100; ++h) {
            ASSERT_NO_FATAL_FAILURE(ExpectSameReachInEveryRow(w, h));
        }
    }
}

// The closest calls come with the largest boxes, where a quotient that is not
// whole may lie nearest to a whole number.
TEST(EllipseReachTest, IntegerAndExtendedStepsAgreeUpToTheExactLimit) {
    constexpr long long kLast = kExactReachLimit - 1;
    const std::pair<long long, long long> boxes[] = {
        {kLast, kLast}, {kLast - 1, kLast}, {kLast, kLast - 1}, {kLast, 30001},     {30001, kLast},
        {kLast, 3},     {3, kLast},         {16384, 16383},     {12345, kLast - 2}, {kLast, 1},
    };
    for (auto [w, h] : boxes) ASSERT_NO_FATAL_FAILURE(ExpectSameReachInEveryRow(w, h));
}

// A box with either size at the limit or beyond takes the extended steps,
// where the integers' products would overflow.
TEST(EllipseReachTest, LargerBoxesTakeTheExtendedSteps) {
    const std::pair<long long, long long> boxes[] = {{kExactReachLimit, kExactReachLimit},
                                                     {1LL << 40, 5},
                                                     {5, 1LL << 31},
                                                     {1LL << 40, 1LL << 31}};
    for (auto [w, h] : boxes) {
        for (long long v : {0LL, 1LL, h / 3, h - 1}) {
            EXPECT_EQ(EllipseReach(w, h, v), ExtendedReach(w, h, v))
                << w << " x " << h << ", v " << v;
        }
    }
}

}  // namespace
}  // namespace wavemix::raster_detail

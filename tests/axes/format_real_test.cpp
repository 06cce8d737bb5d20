#include "format_real.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <limits>
#include <string>

namespace wavemix {
namespace {

struct FormatCase {
    double value;
    int width;
    int decimals;
    std::string want;
};

void ExpectTexts(std::initializer_list<FormatCase> cases) {
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatReal(c.value, static_cast<std::uint8_t>(c.width),
                             static_cast<std::uint8_t>(c.decimals)),
                  c.want)
            << "FormatReal(" << std::setprecision(17) << c.value << ", " << c.width << ", "
            << c.decimals << ")";
    }
}

// The labels the picture needs and the texts the label routine promises.
TEST(FormatRealTest, LabelTexts) {
    ExpectTexts({
        {720, 1, 0, "720"},
        {90, 1, 0, "90"},
        {0, 1, 0, "0"},
        {-0.3, 1, 0, "0"},  // by way of "-0"
        {-2.5, 1, 0, "-3"},
        {2.5, 1, 2, "2.5"},
        {3, 1, 2, "3"},
        {100, 1, 2, "100"},  // zero stripping stops at the point
        {-0.001, 1, 2, "0"},
        {5.5, 8, 2, "    5.5"},  // padded to 8 before the zero is stripped
    });
}

// Rounding looks at the exact binary value and goes half away from zero.
TEST(FormatRealTest, RoundsHalfAwayFromZeroAtTheLastDigit) {
    ExpectTexts({
        {0.125, 1, 2, "0.13"},
        {-0.125, 1, 2, "-0.13"},
        {2.5, 1, 0, "3"},
        {-2.5, 1, 0, "-3"},
        {0.5, 1, 0, "1"},
        {1.5, 1, 0, "2"},
        {99.5, 1, 0, "100"},               // the carry adds a digit
        {0.49999999999999994, 1, 0, "0"},  // the double just below 0.5
        {0.145, 1, 2, "0.14"},             // stored as 0.14499999999999999001
        {1.005, 1, 2, "1"},                // stored as 1.00499999999999989342
        {9.995, 1, 2, "9.99"},             // stored as 9.99499999999999921840
        {0.7, 1, 0, "1"},
    });
}

TEST(FormatRealTest, WidthPadsInFrontAndNeverCuts) {
    ExpectTexts({
        {42, 5, 0, "   42"},
        {-7.25, 8, 3, "  -7.25"},
        {12345, 2, 0, "12345"},
        {0, 5, 2, " 0"},  // " 0.00" before the zeros go
        // Only the bare text "-0" loses its sign; a padded one keeps it.
        {-0.3, 3, 0, " -0"},
        {1.5, 255, 1, std::string(252, ' ') + "1.5"},
        // Width counts the zeros that are stripped afterwards.
        {1.5, 255, 255, "1.5"},
    });
}

// 18 significant digits, or 17 decimal places below 1; digits asked for
// beyond them are 0, whatever the binary value holds there. The kept digits
// are taken as they stand: the only rounding is at the last written digit.
TEST(FormatRealTest, KeepsEighteenSignificantDigits) {
    ExpectTexts({
        {0.1, 1, 20, "0.1"},                      // 0.1000000000000000055511...
        {1.0 / 3, 1, 20, "0.33333333333333331"},  // 0.33333333333333331482...
        {2.0 / 3, 1, 17, "0.66666666666666662"},  // 0.66666666666666662965...
        {1e-17, 1, 17, "0.00000000000000001"},
        {5e-18, 1, 17, "0"},                                       // below the last kept place
        {123456789012345678901.0, 1, 2, "123456789012345683000"},  // 123456789012345683968
        {1e35, 1, 0, "99999999999999996800000000000000000"},
        {1234.5678, 1, 20, "1234.56780000000003"},  // 1234.567800000000033833...
    });
}

// Values the picture never formats must still give a text, not a crash.
TEST(FormatRealTest, ExtremeValues) {
    const std::string largest = FormatReal(std::numeric_limits<double>::max(), 1, 2);
    EXPECT_EQ(largest.size(), 309u) << largest;
    EXPECT_EQ(largest.substr(0, 18), "179769313486231570") << largest;
    EXPECT_EQ(largest.find_first_not_of('0', 18), std::string::npos) << largest;
    ExpectTexts({
        {std::numeric_limits<double>::denorm_min(), 1, 255, "0"},
        {std::numeric_limits<double>::infinity(), 5, 0, "  Inf"},
        {-std::numeric_limits<double>::infinity(), 1, 2, "-Inf"},
        {std::numeric_limits<double>::quiet_NaN(), 1, 0, "NaN"},
    });
}

}  // namespace
}  // namespace wavemix

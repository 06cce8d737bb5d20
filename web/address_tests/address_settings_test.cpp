#include <gtest/gtest.h>

#include "address_settings.h"

namespace wavemix {
namespace {

using Kind = AddressError::Kind;

struct AddressCase {
    const char* what;
    std::vector<AddressPair> pairs;
    Kind kind;
    const char* name;  // the name in the error
    PlotSettings settings;
    bool simulate;
};

const PlotSettings kStart;

TEST(AddressSettings, ReadsTheStartOptionsOrRefusesAndKeepsTheStartState) {
    const AddressCase cases[] = {
        {"nothing", {}, Kind::kNone, "", kStart, false},
        {"all",
         {{"type", "4"}, {"terms", "16"}, {"radius", "100"}, {"angle", "137"}, {"curve", "1"},
          {"simulate", "1"}},
         Kind::kNone, "",
         PlotSettings{.angle = 137, .termCount = 16, .radius = 100, .functionType = 4, .showCurve = true},
         true},
        {"flags without a value", {{"curve", ""}, {"simulate", ""}}, Kind::kNone, "",
         PlotSettings{.showCurve = true}, true},
        {"flags off", {{"curve", "0"}, {"simulate", "0"}}, Kind::kNone, "", kStart, false},
        {"bounds", {{"angle", "720"}, {"terms", "2"}, {"radius", "40"}, {"type", "0"}},
         Kind::kNone, "", PlotSettings{.angle = 720, .termCount = 2, .radius = 40, .functionType = 0},
         false},
        {"angle above", {{"angle", "721"}}, Kind::kBadValue, "angle", kStart, false},
        {"terms below", {{"terms", "1"}}, Kind::kBadValue, "terms", kStart, false},
        {"not a number", {{"radius", "7O"}}, Kind::kBadValue, "radius", kStart, false},
        {"empty value", {{"type", ""}}, Kind::kBadValue, "type", kStart, false},
        {"a fraction", {{"angle", "2.5"}}, Kind::kBadValue, "angle", kStart, false},
        {"a flag with another value", {{"curve", "yes"}}, Kind::kBadValue, "curve", kStart,
         false},
        {"twice", {{"terms", "3"}, {"terms", "4"}}, Kind::kRepeated, "terms", kStart, false},
        {"a flag twice, once off", {{"curve", "1"}, {"curve", "0"}}, Kind::kRepeated, "curve",
         kStart, false},
        {"unknown", {{"terms", "3"}, {"zoom", "2"}}, Kind::kUnknownName, "zoom", kStart, false},
        {"a good value before a bad one", {{"terms", "9"}, {"angle", "x"}}, Kind::kBadValue,
         "angle", kStart, false},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(c.what);
        AddressStart start;
        const AddressError error = ReadAddress(c.pairs, start);
        EXPECT_EQ(error.kind, c.kind);
        EXPECT_EQ(error.name, c.name);
        EXPECT_EQ(start.settings.functionType, c.settings.functionType);
        EXPECT_EQ(start.settings.termCount, c.settings.termCount);
        EXPECT_EQ(start.settings.radius, c.settings.radius);
        EXPECT_EQ(start.settings.angle, c.settings.angle);
        EXPECT_EQ(start.settings.showCurve, c.settings.showCurve);
        EXPECT_EQ(start.simulate, c.simulate);
    }
}

TEST(AddressSettings, ABadValueCarriesItsRangeAndText) {
    AddressStart start;
    const AddressError error = ReadAddress({{"radius", "120"}}, start);
    EXPECT_EQ(error.value, "120");
    EXPECT_EQ(error.range.minimum, kRadiusRange.minimum);
    EXPECT_EQ(error.range.maximum, kRadiusRange.maximum);
}

}  // namespace
}  // namespace wavemix

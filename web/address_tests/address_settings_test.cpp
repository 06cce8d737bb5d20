/*
 * Checks how address pairs become a start state, which settings count as within range, and how
 * texts are shortened for the notice. The first test runs a table of addresses through
 * ReadAddress; a row holds the pairs, the expected error and the expected start state, so a
 * refusal is also checked for leaving the state alone. The second looks at what that table leaves
 * out: the value, range and choices that an error carries. The last two are tables as well, for
 * WithinRanges and NoticeText. The pairs are written as already decoded, so no browser is needed.
 */
#include "address_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace wavemix {
namespace {

using Kind = AddressError::Kind;
using namespace std::string_literals;

// Equal to the zoom that a fresh AddressStart holds, so it is also the zoom expected after a
// refusal.
constexpr Zoom kAutoZoom{kZoomQuartersMinimum, true};

// One address and its full outcome. Zoom and language come last and default to the start state, so
// a row names them only when it expects something else.
struct AddressCase {
    const char* what;
    std::vector<AddressPair> pairs;
    Kind kind;
    // A std::string, because one of the names contains a NUL, at which a plain C string would end.
    std::string name;  // the name in the error
    PlotSettings settings;
    bool simulate;
    Zoom zoom = kAutoZoom;
    const char* language = "";
};

// The untouched defaults, expected wherever an address is refused or sets nothing.
const PlotSettings kStart;

// Accepted rows cover the ends of ranges and both spellings of a flag that is on; refused rows
// each aim at one kind of error. In rows with two faults the expected kind fixes the order of the
// checks: names, then values, then repeats. Where a good value precedes a bad one, as terms=9
// before angle=x, the good one must not show in the result.
TEST(AddressSettings, ReadsTheStartOptionsOrRefusesAndKeepsTheStartState) {
    // Texts with a NUL need the s suffix, which keeps their full length. Without it "4\0junk"
    // would reach the reader as plain "4", a valid type, and the row would test nothing.
    const AddressCase cases[] = {
        {"nothing", {}, Kind::kNone, "", kStart, false},
        {"all",
         {{"type", "4"},
          {"terms", "16"},
          {"radius", "100"},
          {"angle", "137"},
          {"curve", "1"},
          {"simulate", "1"},
          {"zoom", "1.5"},
          {"lang", "en"}},
         Kind::kNone,
         "",
         PlotSettings{
             .angle = 137, .termCount = 16, .radius = 100, .functionType = 4, .showCurve = true},
         true,
         Zoom{6, false},
         "en"},
        {"flags without a value",
         {{"curve", ""}, {"simulate", ""}},
         Kind::kNone,
         "",
         PlotSettings{.showCurve = true},
         true},
        {"flags off", {{"curve", "0"}, {"simulate", "0"}}, Kind::kNone, "", kStart, false},
        {"bounds",
         {{"angle", "720"}, {"terms", "2"}, {"radius", "40"}, {"type", "0"}},
         Kind::kNone,
         "",
         PlotSettings{.angle = 720, .termCount = 2, .radius = 40, .functionType = 0},
         false},
        {"zoom by the window's rules",
         {{"zoom", "4.00"}},
         Kind::kNone,
         "",
         kStart,
         false,
         Zoom{16, false}},
        {"zoom auto", {{"zoom", "auto"}}, Kind::kNone, "", kStart, false, kAutoZoom},
        {"German", {{"lang", "de"}}, Kind::kNone, "", kStart, false, kAutoZoom, "de"},
        {"angle above", {{"angle", "721"}}, Kind::kBadValue, "angle", kStart, false},
        {"terms below", {{"terms", "1"}}, Kind::kBadValue, "terms", kStart, false},
        {"not a number", {{"radius", "7O"}}, Kind::kBadValue, "radius", kStart, false},
        {"empty value", {{"type", ""}}, Kind::kBadValue, "type", kStart, false},
        {"a fraction", {{"angle", "2.5"}}, Kind::kBadValue, "angle", kStart, false},
        {"a flag with another value", {{"curve", "yes"}}, Kind::kBadValue, "curve", kStart, false},
        {"zoom off a quarter step", {{"zoom", "1.3"}}, Kind::kBadZoom, "zoom", kStart, false},
        {"zoom above 4", {{"zoom", "5"}}, Kind::kBadZoom, "zoom", kStart, false},
        {"zoom empty", {{"zoom", ""}}, Kind::kBadZoom, "zoom", kStart, false},
        {"another language", {{"lang", "fr"}}, Kind::kBadChoice, "lang", kStart, false},
        {"a language in capitals", {{"lang", "EN"}}, Kind::kBadChoice, "lang", kStart, false},
        {"twice", {{"terms", "3"}, {"terms", "4"}}, Kind::kRepeated, "terms", kStart, false},
        {"a flag twice, once off",
         {{"curve", "1"}, {"curve", "0"}},
         Kind::kRepeated,
         "curve",
         kStart,
         false},
        {"zoom twice", {{"zoom", "2"}, {"zoom", "2"}}, Kind::kRepeated, "zoom", kStart, false},
        {"the language twice",
         {{"lang", "de"}, {"lang", "en"}},
         Kind::kRepeated,
         "lang",
         kStart,
         false},
        {"unknown", {{"terms", "3"}, {"size", "2"}}, Kind::kUnknownName, "size", kStart, false},
        {"a name with dashes", {{"--type", "4"}}, Kind::kUnknownName, "--type", kStart, false},
        {"no name", {{"", "4"}}, Kind::kNotAnOption, "", kStart, false},
        {"a good value before a bad one",
         {{"terms", "9"}, {"angle", "x"}},
         Kind::kBadValue,
         "angle",
         kStart,
         false},
        // The browser decodes %00, %0A, %C2%85 in the address to these.
        {"NUL in a number", {{"type", "4\0junk"s}}, Kind::kBadValue, "type", kStart, false},
        {"NUL after a number", {{"type", "4\0"s}}, Kind::kBadValue, "type", kStart, false},
        {"NUL in a name", {{"type\0x"s, "4"}}, Kind::kUnknownName, "type\0x"s, kStart, false},
        {"a line break after a flag", {{"curve", "1\n"}}, Kind::kBadValue, "curve", kStart, false},
        {"a tab before a number", {{"terms", "\t5"}}, Kind::kBadValue, "terms", kStart, false},
        {"a C1 control after a zoom",
         {{"zoom", "2\xc2\x85"}},
         Kind::kBadZoom,
         "zoom",
         kStart,
         false},
        {"DEL after a language", {{"lang", "en\x7f"}}, Kind::kBadChoice, "lang", kStart, false},
        {"an escape before simulate",
         {{"\x1bsimulate", "1"}},
         Kind::kUnknownName,
         "\x1bsimulate",
         kStart,
         false},
        // The notice of a refused address speaks the language asked for.
        {"the language kept when another value is refused",
         {{"lang", "de"}, {"radius", "7"}},
         Kind::kBadValue,
         "radius",
         kStart,
         false,
         kAutoZoom,
         "de"},
        {"the language kept when it comes after the refused value",
         {{"terms", "3"}, {"terms", "3"}, {"lang", "en"}},
         Kind::kRepeated,
         "terms",
         kStart,
         false,
         kAutoZoom,
         "en"},
        {"no language from a repeated one",
         {{"radius", "7"}, {"lang", "en"}, {"lang", "en"}},
         Kind::kBadValue,
         "radius",
         kStart,
         false},
    };
    for (const AddressCase& c : cases) {
        // Adds the row's description to each failure below, since the line number is the same for
        // all rows.
        SCOPED_TRACE(c.what);
        // Made anew for each row, so that no result carries over into the next.
        AddressStart start;
        const AddressError error = ReadAddress(c.pairs, start);
        EXPECT_EQ(error.kind, c.kind);
        EXPECT_EQ(error.name, c.name);
        // Compared field by field, so that a failure names the setting that differs.
        EXPECT_EQ(start.settings.functionType, c.settings.functionType);
        EXPECT_EQ(start.settings.termCount, c.settings.termCount);
        EXPECT_EQ(start.settings.radius, c.settings.radius);
        EXPECT_EQ(start.settings.angle, c.settings.angle);
        EXPECT_EQ(start.settings.showCurve, c.settings.showCurve);
        EXPECT_EQ(start.simulate, c.simulate);
        EXPECT_EQ(start.zoom, c.zoom);
        EXPECT_EQ(start.language, c.language);
    }
}

// The page builds its one line from the error alone, so the refused value and the permitted range
// or choices have to travel in it.
TEST(AddressSettings, ARefusalCarriesWhatTheNoticeNames) {
    AddressStart start;
    AddressError error = ReadAddress({{"radius", "120"}}, start);
    // The text as given, not a number: 120 is above the maximum and was never stored.
    EXPECT_EQ(error.value, "120");
    EXPECT_EQ(error.range.minimum, kRadiusRange.minimum);
    EXPECT_EQ(error.range.maximum, kRadiusRange.maximum);

    // The trailing NUL makes this value three characters long. It has to come back whole, not cut
    // to "fr".
    error = ReadAddress({{"lang", "fr\0"s}}, start);
    EXPECT_EQ(error.value, "fr\0"s);
    // ASSERT ends the test here if the count is wrong; the two lines after it would otherwise
    // index past the end of the span.
    ASSERT_EQ(error.choices.size(), 2u);
    EXPECT_EQ(error.choices[0], "de");
    EXPECT_EQ(error.choices[1], "en");

    // With an empty name, the value is all that is left to tell the reader which part was refused.
    error = ReadAddress({{"", "4"}}, start);
    EXPECT_EQ(error.value, "4");
}

// The module paints only within the window's ranges.
TEST(AddressSettings, WithinRangesHoldsTheWindowsRanges) {
    // Fields that a row leaves out keep their defaults, which the first row shows to be within
    // range. Each refused row changes a single setting, so only that setting can be the cause.
    const struct {
        const char* what;
        PlotSettings settings;
        bool within;
    } cases[] = {
        {"the start", {}, true},
        {"every range's ends",
         {.angle = 720, .termCount = 16, .radius = 100, .functionType = 10},
         true},
        {"the lower ends", {.angle = 0, .termCount = 2, .radius = 40, .functionType = 0}, true},
        {"terms beyond the table", {.termCount = 21}, false},
        {"one term", {.termCount = 1}, false},
        {"a radius of 0", {.radius = 0}, false},
        {"a type beyond the series", {.functionType = kFunctionTypeRange.maximum + 1}, false},
        {"a negative type", {.functionType = -1}, false},
        {"an angle beyond a turn and back", {.angle = 721}, false},
        {"a part of a degree", {.angle = 0.5}, false},
    };
    // The loop has a single check, so the description is streamed into it instead of being set as
    // a trace.
    for (const auto& c : cases) EXPECT_EQ(WithinRanges(c.settings), c.within) << c.what;
}

// Covers the escaping, the limit at exactly 40 and at 41 characters, and the order of the two
// steps: escape first, then count.
TEST(AddressSettings, TheNoticeShowsControlCharactersEscapedAndCutsLongTexts) {
    const std::string forty(kNoticeTextLength, 'x');
    // Forty characters but 80 bytes in UTF-8. A limit counted in bytes would cut this text after
    // 20 of them.
    const std::string umlauts = [] {
        std::string text;
        for (std::size_t i = 0; i < kNoticeTextLength; ++i) text += "ä";
        return text;
    }();
    const struct {
        const char* what;
        // A std::string for the sake of the row whose text holds a NUL; a C string would end there
        // and hide the rest.
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain", "--type", "--type"},
        {"empty", "", ""},
        {"NUL and others", "4\0junk\n\x1b\x7f"s, "4\\x00junk\\n\\x1b\\x7f"},
        {"a backslash doubled", "a\\b", "a\\\\b"},
        {"as long as allowed", forty, forty},
        {"one more", forty + "y", forty + "…"},
        {"100 kB", std::string(100000, 'z'), std::string(kNoticeTextLength, 'z') + "…"},
        {"characters counted, not bytes", umlauts + "ö", umlauts + "…"},
        {"escapes counted as shown", std::string(38, 'x') + "\x01" + "y",
         std::string(38, 'x') + "\\x" + "…"},
    };
    // In the last row the control character becomes the four characters \x01. With 38 before it,
    // the limit of 40 falls after "\x", so the mark replaces "01y" and the escape is cut in two.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NoticeText(c.text), c.shown);
    }
}

}  // namespace
}  // namespace wavemix

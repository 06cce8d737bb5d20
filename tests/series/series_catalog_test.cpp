#include "series_catalog.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace wavemix {
namespace {

// One term as a caption writes it: "- 1/3² sin 3x" is {3, 9, true}.
struct WrittenTerm {
    int frequency;
    int divisor;
    bool negative;
};

bool operator==(const WrittenTerm& a, const TermRule& b) {
    return a.frequency == b.frequency && a.divisor == b.divisor && a.negative == b.negative;
}

std::optional<int> ReadNumber(std::string_view& text) {
    std::size_t digits = 0;
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) {
        ++digits;
    }
    if (digits == 0) return std::nullopt;
    const int number = std::stoi(std::string(text.substr(0, digits)));
    text.remove_prefix(digits);
    return number;
}

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The terms a caption writes out before its closing "...", or nothing if the
// caption is not of the form "y = sin x ± [1/m[²]] sin fx ± ... ...".
std::vector<WrittenTerm> WrittenTerms(std::string_view caption) {
    std::vector<WrittenTerm> terms;
    if (!Skip(caption, "y = ")) return {};
    bool negative = false;
    while (true) {
        WrittenTerm term{1, 1, negative};
        if (Skip(caption, "1/")) {
            const std::optional<int> m = ReadNumber(caption);
            if (!m) return {};
            term.divisor = Skip(caption, "²") ? *m * *m : *m;
            if (!Skip(caption, " ")) return {};
        }
        if (!Skip(caption, "sin ")) return {};
        if (const std::optional<int> f = ReadNumber(caption)) term.frequency = *f;
        if (!Skip(caption, "x")) return {};
        terms.push_back(term);
        if (Skip(caption, " + ")) {
            negative = false;
        } else if (Skip(caption, " - ")) {
            negative = true;
        } else {
            break;
        }
        if (caption.starts_with("...")) return terms;
    }
    const bool closed =
        Skip(caption, " ") && (Skip(caption, "+- ") || Skip(caption, "-+ ")) && caption == "...";
    return closed ? terms : std::vector<WrittenTerm>{};
}

// A caption teaches a formula: every term it writes must be the term that is
// drawn. The fundamental is sin x; the rule gives terms 2, 3, ...
TEST(SeriesCatalogTest, CaptionsWriteTheTermsThatTheRulesDraw) {
    for (FunctionType type = 0; type < kSeriesCount; ++type) {
        const Series& series = kSeries[type];
        SCOPED_TRACE(testing::Message() << "type " << type << ": " << series.caption);
        const std::vector<WrittenTerm> written = WrittenTerms(series.caption);
        ASSERT_EQ(written.size(), 3u) << "the caption does not parse as three terms";
        EXPECT_TRUE(written[0] == (TermRule{1, 1, false})) << "the fundamental";
        for (int k = 2; k <= 3; ++k) {
            const TermRule rule = series.termRule(k);
            const WrittenTerm& got = written[k - 1];
            EXPECT_TRUE(got == rule)
                << "term " << k << ": caption " << (got.negative ? "-" : "+") << "1/" << got.divisor
                << " sin " << got.frequency << "x, rule " << (rule.negative ? "-" : "+") << "1/"
                << rule.divisor << " sin " << rule.frequency << "x";
        }
    }
}

}  // namespace
}  // namespace wavemix

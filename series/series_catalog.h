// The eleven series that the window offers: each one's caption and the rule
// that gives term k its frequency and amplitude. Everything that lists the
// series (the term table, the window's radio group, the tools) reads it here.
#pragma once

#include <array>
#include <string_view>

#include "basics.h"

namespace wavemix {

// Term k of a series (k >= 2) is sign/divisor * sin(frequency * x). The sign
// follows the parity of k, not of the frequency.
struct TermRule {
    int frequency;
    int divisor;
    bool negative;
};

struct Series {
    std::string_view caption;  // UTF-8; a formula, the same in every language
    TermRule (*termRule)(int k);
};

namespace series_detail {
constexpr bool IsEven(int k) {
    return k % 2 == 0;
}
}  // namespace series_detail

// In the order of the window's items; the index is the FunctionType.
inline constexpr std::array<Series, 11> kSeries{{
    {"y = sin x + sin 2x + sin 3x + ...",
     [](int k) -> TermRule {
         return {k, 1, false};
     }},
    {"y = sin x + sin 3x + sin 5x + ...",
     [](int k) -> TermRule {
         return {2 * k - 1, 1, false};
     }},
    {"y = sin x + 1/2 sin 2x + 1/3 sin 3x + ...",
     [](int k) -> TermRule {
         return {k, k, false};
     }},
    {"y = sin x + 1/2 sin 2x - 1/4 sin 4x +- ...",
     [](int k) -> TermRule {
         return {2 * k - 2, 2 * k - 2, !series_detail::IsEven(k)};
     }},
    {"y = sin x - 1/2 sin 2x + 1/3 sin 3x -+ ...",
     [](int k) -> TermRule {
         return {k, k, series_detail::IsEven(k)};
     }},
    {"y = sin x - 1/2 sin 2x + 1/3 sin 4x -+ ...",
     [](int k) -> TermRule {
         return {2 * k - 2, k, series_detail::IsEven(k)};
     }},
    {"y = sin x + 1/3 sin 3x + 1/5 sin 5x + ...",
     [](int k) -> TermRule {
         return {2 * k - 1, 2 * k - 1, false};
     }},
    {"y = sin x + 1/2 sin 3x + 1/3 sin 5x + ...",
     [](int k) -> TermRule {
         return {2 * k - 1, k, false};
     }},
    {"y = sin x + 1/3 sin 2x + 1/5 sin 3x + ...",
     [](int k) -> TermRule {
         return {k, 2 * k - 1, false};
     }},
    {"y = sin x - 1/3² sin 3x + 1/5² sin 5x -+ ...",
     [](int k) -> TermRule {
         return {2 * k - 1, (2 * k - 1) * (2 * k - 1), series_detail::IsEven(k)};
     }},
    {"y = sin x + 1/4 sin 2x + 1/9 sin 3x + ...",
     [](int k) -> TermRule {
         return {k, k * k, false};
     }},
}};

inline constexpr int kSeriesCount = static_cast<int>(kSeries.size());

// Whether `type` names one of the series.
constexpr bool IsKnownFunctionType(FunctionType type) {
    return type >= 0 && type < kSeriesCount;
}

}  // namespace wavemix

#include "term_table.h"

namespace wavemix {
namespace {

struct TermRule {
    int frequency;
    int divisor;  // amplitude is 1/divisor
    bool negative;
};

bool IsEven(int k) {
    return k % 2 == 0;
}

// The eleven series; k >= 2 is the term number. The sign follows the parity
// of k, not of the frequency.
TermRule RuleFor(FunctionType type, int k) {
    switch (type) {
        case 0:
            return {k, 1, false};
        case 1:
            return {2 * k - 1, 1, false};
        case 2:
            return {k, k, false};
        case 3:
            return {2 * k - 2, 2 * k - 2, !IsEven(k)};
        case 4:
            return {k, k, IsEven(k)};
        case 5:
            return {2 * k - 2, k, IsEven(k)};
        case 6:
            return {2 * k - 1, 2 * k - 1, false};
        case 7:
            return {2 * k - 1, k, false};
        case 8:
            return {k, 2 * k - 1, false};
        case 9:
            return {2 * k - 1, (2 * k - 1) * (2 * k - 1), IsEven(k)};
        default:
            return {k, k * k, false};  // type 10
    }
}

}  // namespace

void FillTermTable(FunctionType type, int n, TermTable& table) {
    if (!IsKnownFunctionType(type)) return;
    for (int k = 2; k <= n; ++k) {
        const TermRule rule = RuleFor(type, k);
        table.Frequency[k] = rule.frequency;
        // The reciprocal is formed in extended precision and rounded once.
        table.Amplitude[k] = 1.0L / static_cast<long double>(rule.divisor);
        if (rule.negative) table.Amplitude[k] = -table.Amplitude[k];
    }
}

}  // namespace wavemix

#include "term_table.h"

namespace wavemix {

void FillTermTable(FunctionType type, int n, TermTable& table) {
    if (!IsKnownFunctionType(type)) return;
    const Series& series = kSeries[type];
    for (int k = 2; k <= n; ++k) {
        const TermRule rule = series.termRule(k);
        table.Frequency[k] = rule.frequency;
        // The reciprocal is formed in extended precision and rounded once.
        table.Amplitude[k] = static_cast<double>(Extended(1) / Extended(rule.divisor));
        if (rule.negative) table.Amplitude[k] = -table.Amplitude[k];
    }
}

}  // namespace wavemix

// The long differential run of the software extended type against the x87:
// 100 million operations per operation by default, spread over the operand
// classes. Not part of the suite: run it by hand after changing the type.
#include <cstdio>
#include <cstdlib>

#include "differential.h"

int main(int argc, char** argv) {
    using namespace wavemix::test;
    const long perOperation = argc > 1 ? std::atol(argv[1]) : 100'000'000;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    int failures = 0;
    for (int op = 0; op <= static_cast<int>(Operation::Equal); ++op) {
        long mismatches = 0;
        for (int c = 0; c < kOperandClassCount; ++c) {
            const Mismatch m = Compare(static_cast<Operation>(op), kOperandClasses[c],
                                       perOperation / kOperandClassCount, seed + c);
            if (m.count != 0) std::printf("  %s: %s\n", kOperandClasses[c].name, m.first.c_str());
            mismatches += m.count;
        }
        std::printf("%-12s %ld operations, %ld mismatches (seed %llu)\n",
                    NameOf(static_cast<Operation>(op)), perOperation, mismatches, seed);
        failures += mismatches != 0;
    }
    return failures == 0 ? 0 : 1;
}

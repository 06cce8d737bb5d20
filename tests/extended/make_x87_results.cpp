// Writes the x87's results on every operand class of the differential, which
// extended_tests replays in every build, so that the builds without an x87
// (arm64, WebAssembly) meet every class too. Run on x86-64:
//   make_x87_results > tests/extended/x87_results.txt
// The classes draw from fixed seeds, so the file changes only with them.
#include <cstdio>

#include "differential.h"

int main() {
    using namespace wavemix::test;
    // Enough rows that each class reaches its corners on each operation,
    // few enough that the file stays small.
    constexpr int kRowsPerOperation = 32;
    std::printf(
        "# The x87's results on the operand classes of the extended type's differential,\n"
        "# as make_x87_results writes them on x86-64. A row: an operation, its operands\n"
        "# a and b, and the x87's result, each as sign and exponent:significand in hex.\n"
        "# Unary operations read a alone; fromdouble takes as a double's bits a's\n"
        "# significand xor b's sign and exponent shifted to bit 48. The result of todouble\n"
        "# is the double's bits, of < (a<b) + 2(b<a) + 4(a<=b), of == (a==b) + 2(a!=b).\n");
    for (int c = 0; c < kOperandClassCount; ++c) {
        std::printf("class %s\n", kOperandClasses[c].name);
        std::mt19937_64 engine(1 + c);
        for (int op = 0; op < kOperationCount; ++op) {
            const auto operation = static_cast<Operation>(op);
            for (int row = 0; row < kRowsPerOperation; ++row) {
                ExtendedBits a{};
                ExtendedBits b{};
                kOperandClasses[c].make(engine, a, b);
                std::printf("%s %s %s %s\n", NameOf(operation), Describe(a).c_str(),
                            Describe(b).c_str(),
                            Describe(Apply<long double>(operation, a, b)).c_str());
            }
        }
    }
    return 0;
}

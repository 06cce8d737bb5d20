// Runs every benchmark, then sets the worst-case picture and the window's
// worst-case tick against the naive floor measured in the same run, and the
// software extended type's worst picture against the hardware's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The console output as usual, plus the fastest real time per iteration of
// each benchmark function, in seconds. When only aggregates are reported
// (--benchmark_report_aggregates_only), their median stands in.
class TimeCollector : public benchmark::ConsoleReporter {
  public:
    explicit TimeCollector(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration) {
                const auto known = fastest_.find(name);
                if (known == fastest_.end() || seconds < known->second) fastest_[name] = seconds;
            } else if (run.aggregate_name == "median") {
                median_[name] = seconds;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const double* SecondsOf(const std::string& name) const {
        for (const auto* times : {&fastest_, &median_}) {
            const auto found = times->find(name);
            if (found != times->end()) return &found->second;
        }
        return nullptr;
    }

  private:
    std::map<std::string, double> fastest_;
    std::map<std::string, double> median_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Colour only on a terminal, as the library's own console output does.
    TimeCollector reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                 : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const struct {
        const char* name;
        const char* base;
        double goal;
    } ratios[] = {{"BM_PictureWorst", "BM_NaiveFloor", 0.15},
                  {"BM_WindowTickWorst", "BM_NaiveFloor", 0.25},
                  {"BM_PictureWorstSoftware", "BM_PictureWorst", 3}};
    for (const auto& ratio : ratios) {
        const double* seconds = reporter.SecondsOf(ratio.name);
        const double* base = reporter.SecondsOf(ratio.base);
        if (seconds == nullptr || base == nullptr || *base <= 0) continue;
        std::printf("%s / %s = %.3f (%.0f us / %.0f us; goal <= %.2f)\n", ratio.name, ratio.base,
                    *seconds / *base, *seconds * 1e6, *base * 1e6, ratio.goal);
    }
    return 0;
}

// Runs every benchmark, then sets the worst-case picture against the naive
// floor measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The console output as usual, plus the fastest real time per iteration of
// each benchmark function, in seconds.
class TimeCollector : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string& name = run.run_name.function_name;
            const auto known = seconds_.find(name);
            if (known == seconds_.end() || seconds < known->second) seconds_[name] = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const double* SecondsOf(const std::string& name) const {
        const auto found = seconds_.find(name);
        return found == seconds_.end() ? nullptr : &found->second;
    }

  private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TimeCollector reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double* worst = reporter.SecondsOf("BM_PictureWorst");
    const double* floor = reporter.SecondsOf("BM_NaiveFloor");
    if (worst != nullptr && floor != nullptr && *floor > 0) {
        std::printf("BM_PictureWorst / BM_NaiveFloor = %.3f (%.0f us / %.0f us; goal <= 0.40)\n",
                    *worst / *floor, *worst * 1e6, *floor * 1e6);
    }
    return 0;
}

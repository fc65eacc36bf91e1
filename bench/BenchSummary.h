// What the benchmarks share for their summaries: the times of every repetition of each benchmark, and
// medians of them.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace glix::bench {

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median of the repetitions' ratios a[i] / b[i] (repetition i of one side against repetition i of
// the other); 0 when either side is missing.
inline double MedianRatio(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> ratios;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (b[i] > 0) ratios.push_back(a[i] / b[i]);
    return Median(ratios);
}

// Prints the runs as usual and keeps each repetition's time per iteration (in the run's unit), by
// benchmark ("Name" or "Name/arg/arg").
class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            std::string name = r.run_name.function_name;
            if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
            times_[name].push_back(r.GetAdjustedRealTime());
            for (const auto& [counter, value] : r.counters) counters_[name + "#" + counter].push_back(value);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The repetitions' times of one benchmark; empty when it did not run.
    const std::vector<double>& Times(const std::string& name) const {
        static const std::vector<double> none;
        auto it = times_.find(name);
        return it == times_.end() ? none : it->second;
    }

    // The repetitions' values of one counter of a benchmark; empty when it did not run.
    const std::vector<double>& Counter(const std::string& name, const std::string& counter) const {
        static const std::vector<double> none;
        auto it = counters_.find(name + "#" + counter);
        return it == counters_.end() ? none : it->second;
    }

  private:
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, std::vector<double>> counters_;  // by "name#counter"
};

// The machine's load as `uptime` prints it (the averages over 1, 5 and 15 minutes), to print beside a
// figure: a figure taken on a loaded machine says less.
inline std::string MachineLoad() {
    double one = 0, five = 0, fifteen = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf %lf %lf", &one, &five, &fifteen) != 3) one = five = fifteen = 0;
        std::fclose(f);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.2f, %.2f, %.2f", one, five, fifteen);
    return text;
}

// Runs the benchmarks the command line selects, reporting through `reporter`; false when the command line
// holds an argument nobody knows.
inline bool RunBenchmarks(int argc, char** argv, SummaryReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}

// Prints the medians of a measured benchmark and of the one it is compared with, each after its
// description, then the median ratio of the first to the second; a side that did not run is left out.
inline void PrintComparison(int repetitions, const std::vector<double>& measured, const std::string& measuredText,
                            const std::vector<double>& base, const std::string& baseText,
                            const std::string& ratioText) {
    std::printf("\nmedians of %d repetitions\n", repetitions);
    if (!measured.empty()) std::printf("%s %.2f us\n", measuredText.c_str(), Median(measured));
    if (!base.empty()) std::printf("%s %.2f us\n", baseText.c_str(), Median(base));
    if (!measured.empty() && !base.empty())
        std::printf("  / %s = %.1f\n", ratioText.c_str(), MedianRatio(measured, base));
}

}  // namespace glix::bench

#pragma once
// Console reporter that also keeps each run's time per iteration, so a benchmark program can
// print ratios against a baseline measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace benchsupport {

// Default flags for programs whose ratios are taken between short runs (see runWithRatios).
inline const std::vector<const char*> kRepeatedShuffled = {
    "--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true",
    "--benchmark_report_aggregates_only=true"};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
                m_cpu[run.benchmark_name()] = run.GetAdjustedCPUTime();
            }
            // With repetitions, the median of them stands for the run.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                m_medians[run.run_name.str()] = run.GetAdjustedRealTime();
                m_cpuMedians[run.run_name.str()] = run.GetAdjustedCPUTime();
            }
        }
    }

    // Time per iteration of a run (the median over repetitions when it was repeated), or a
    // negative value when it did not run.
    double time(const std::string& name) const { return pick(m_medians, m_times, name); }
    // The same in CPU time of the running thread: steadier than wall time on a loaded machine
    // for work that stays on one thread.
    double cpuTime(const std::string& name) const { return pick(m_cpuMedians, m_cpu, name); }

    // Prints "ratio <what> <ours / base>"; silent when either run is missing.
    void printRatio(const char* what, const std::string& ours, const std::string& base) const {
        double a = time(ours), b = time(base);
        if (a < 0 || b <= 0) return;
        std::printf("ratio %-50s %6.2f  (%s / %s)\n", what, a / b, ours.c_str(), base.c_str());
    }
    void printCpuRatio(const char* what, const std::string& ours, const std::string& base) const {
        double a = cpuTime(ours), b = cpuTime(base);
        if (a < 0 || b <= 0) return;
        std::printf("ratio %-50s %6.2f  (%s / %s, CPU time)\n", what, a / b, ours.c_str(), base.c_str());
    }

    // Prints the per-node cost of a run of n nodes against a baseline run of n nodes.
    void printPerNode(const char* label, int n, const std::string& ours, const std::string& base) const {
        double a = time(ours), b = time(base);
        if (a < 0 || b <= 0) return;
        std::printf("  %-18s %5d nodes: %.1f ns vs %.1f ns per node, ratio %.2f\n", label, n, a / n, b / n,
                    a / b);
    }

private:
    static double pick(const std::map<std::string, double>& medians, const std::map<std::string, double>& times,
                       const std::string& name) {
        auto median = medians.find(name);
        if (median != medians.end()) return median->second;
        auto it = times.find(name);
        return it == times.end() ? -1.0 : it->second;
    }

    std::map<std::string, double> m_times, m_medians, m_cpu, m_cpuMedians;
};

// Runs every benchmark with the reporter after the given default flags, which the command
// line's own flags override, then lets the caller print its ratios. With
// {"--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true"} each ratio is
// taken between medians of repetitions run in shuffled order, so a burst of load on the
// machine falls on both sides of a ratio rather than on one benchmark.
template <typename PrintRatios>
int runWithRatios(int argc, char** argv, std::vector<const char*> defaults, PrintRatios printRatios) {
    std::vector<char*> args;
    args.push_back(argv[0]);
    for (const char* flag : defaults) args.push_back(const_cast<char*>(flag));
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}

// Runs every benchmark with the reporter, then lets the caller print its ratios.
template <typename PrintRatios>
int runWithRatios(int argc, char** argv, PrintRatios printRatios) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchsupport

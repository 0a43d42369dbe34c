#include "PairRatios.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include <sys/resource.h>

namespace {
// Keeps every repetition (not the aggregates) and shows one line per benchmark.
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        std::vector<Run> shown;
        for (const Run &r : runs) {
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                byName[r.benchmark_name()].push_back(r);
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                shown.push_back(r);
            if (r.error_occurred)
                shown.push_back(r);
        }
        if (!shown.empty())
            ConsoleReporter::ReportRuns(shown);
    }

    std::map<std::string, std::vector<Run>> byName;
};

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const double pos = q * double(v.size() - 1);
    const size_t lo = size_t(pos);
    const size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (pos - double(lo));
}

bool hasFlag(int argc, char **argv, const char *name)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], name, std::strlen(name)) == 0)
            return true;
    }
    return false;
}
} // namespace

double pageFaultsSoFar()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_minflt + usage.ru_majflt);
}

int runRatioBenchmarks(int argc, char **argv, const std::vector<RatioGoal> &goals, int repetitions, double minSeconds)
{
    std::vector<char *> args(argv, argv + argc);
    std::string repeat = "--benchmark_repetitions=" + std::to_string(repetitions);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string minTime = "--benchmark_min_time=" + std::to_string(minSeconds);
    if (!hasFlag(argc, argv, "--benchmark_repetitions"))
        args.push_back(repeat.data());
    if (!hasFlag(argc, argv, "--benchmark_enable_random_interleaving"))
        args.push_back(interleave.data());
    if (!hasFlag(argc, argv, "--benchmark_min_time"))
        args.push_back(minTime.data());
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;

    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-60s %8s %17s %17s %5s %6s\n", "goal (CPU time unless said, paired repetitions)", "median",
                "spread p25-p75", "min-max", "pairs", "limit");
    bool allHeld = true;
    for (const RatioGoal &g : goals) {
        const auto num = reporter.byName.find(g.numerator);
        const auto den = g.denominator.empty() ? reporter.byName.end() : reporter.byName.find(g.denominator);
        std::vector<double> ratios;
        std::vector<double> numTimes, denTimes, numFaults, denFaults;
        std::string unit;
        if (num != reporter.byName.end()) {
            for (size_t k = 0; k < num->second.size(); ++k) {
                const auto &a = num->second[k];
                if (g.denominator.empty()) {
                    const auto c = a.counters.find(g.counter);
                    if (c != a.counters.end())
                        ratios.push_back(c->second.value);
                } else if (den != reporter.byName.end() && k < den->second.size()) {
                    const auto &b = den->second[k];
                    const double x = g.realTime ? a.GetAdjustedRealTime() : a.GetAdjustedCPUTime();
                    const double y = g.realTime ? b.GetAdjustedRealTime() : b.GetAdjustedCPUTime();
                    if (y > 0)
                        ratios.push_back(x / y);
                    numTimes.push_back(x);
                    denTimes.push_back(y);
                    unit = benchmark::GetTimeUnitString(a.time_unit);
                    if (const auto f = a.counters.find("faults"); f != a.counters.end())
                        numFaults.push_back(f->second.value);
                    if (const auto f = b.counters.find("faults"); f != b.counters.end())
                        denFaults.push_back(f->second.value);
                }
            }
        }
        if (ratios.empty()) {
            std::printf("%-60s %8s %52s MISSED\n", g.label.c_str(), "not run", "");
            allHeld = false;
            continue;
        }
        const double median = quantile(ratios, 0.5);
        const bool held = median <= g.limit;
        allHeld = allHeld && held;
        std::printf("%-60s %8.2f %8.2f-%-8.2f %8.2f-%-8.2f %5zu %6.2f %s\n", g.label.c_str(), median,
                    quantile(ratios, 0.25), quantile(ratios, 0.75), quantile(ratios, 0.0), quantile(ratios, 1.0),
                    ratios.size(), g.limit, held ? "held" : "MISSED");
        // The two sides' own figures, so that a ratio that does not reproduce can be read.
        if (!numTimes.empty()) {
            std::printf("    medians: %.1f %s against %.1f %s", quantile(numTimes, 0.5), unit.c_str(),
                        quantile(denTimes, 0.5), unit.c_str());
            if (!numFaults.empty() && !denFaults.empty())
                std::printf("; page faults a run: %.0f against %.0f", quantile(numFaults, 0.5),
                            quantile(denFaults, 0.5));
            std::printf("\n");
        }
    }
    return allHeld ? 0 : 1;
}

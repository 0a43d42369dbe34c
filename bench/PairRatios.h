#pragma once

#include <string>
#include <vector>

// One goal a benchmark program prints: the ratio of two benchmarks' times, pair by pair, or a
// counter one benchmark reports (a ratio it measured itself, e.g. memory to file size).
struct RatioGoal
{
    std::string label;
    std::string numerator;   // benchmark name, e.g. "BM_Fill/3000"
    std::string denominator; // benchmark name; empty: the goal reads `counter` of the numerator
    double limit;            // the goal: the median must not exceed it
    std::string counter = {};
    // The benchmark's real time (wall-clock, or the time it set by hand) instead of this process's
    // CPU time: for a goal whose limit is mostly waiting (a write synced to disk), which CPU time
    // leaves out, or one timed in another process.
    bool realTime = false;
};

// Runs the registered benchmarks with repetitions in random interleaving (unless the command line
// says otherwise), then prints for each goal the median of the per-pair ratios with their spread.
// The k-th repetition of the numerator pairs with the k-th of the denominator. Returns the exit
// code: 0 when every goal holds, 1 otherwise. repetitions and minSeconds (each repetition's least
// timed length): unless the command line gives them.
int runRatioBenchmarks(int argc, char **argv, const std::vector<RatioGoal> &goals, int repetitions = 15,
                       double minSeconds = 0.05);

// The page faults this process has taken so far. A benchmark that sets the counter "faults" (per
// timed run) has its median printed beside its goal's ratio: on a virtual machine a fault of fresh
// memory can cost more than the work around it.
double pageFaultsSoFar();

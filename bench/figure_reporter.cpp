/*
 * Collects each benchmark's time as the console report goes by, then prints every figure's ratio
 * against its goal. ReportRuns passes the runs on to the console report and files them by function
 * name, a median aggregate in one map and a plain iteration's time in the other. timeOf prefers
 * the median, and printFigures only reads what ReportRuns stored, so it must come after
 * RunSpecifiedBenchmarks has finished.
 */
#include "figure_reporter.h"

#include "figures.h"

#include <cstdio>

namespace dm::bench {
namespace {

// Wall-clock time for benchmarks that ask for it (files, processes), CPU time otherwise: work in
// memory on one thread, where the wall clock would also count the waits for a shared core.
double nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
    const double time = run.run_name.time_type == "real_time" ? run.GetAdjustedRealTime()
                                                              : run.GetAdjustedCPUTime();
    // Dividing by the unit's multiplier gives seconds, and 1e9 turns those into nanoseconds: 2.5
    // in a millisecond unit is 2.5 / 1e3 = 0.0025 s, which is 2.5e6 ns.
    return time / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
}

std::string timeText(double ns) {
    char text[32];
    // From 1e6 ns up the text is in milliseconds: 2,500,000 ns prints as "2.50 ms" and 40,000 ns
    // as "40.00 us".
    if (ns >= 1e6)
        std::snprintf(text, sizeof text, "%9.2f ms", ns / 1e6);
    else
        std::snprintf(text, sizeof text, "%9.2f us", ns / 1e3);
    return text;
}

} // namespace

void FigureReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        const std::string& name = run.run_name.function_name;
        // With repetitions, both the single runs and their median arrive under one name, and
        // singles_ keeps the last single run; timeOf falls back to it only when there is no
        // median.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            medians_[name] = nanoseconds(run);
        else if (run.run_type == Run::RT_Iteration)
            singles_[name] = nanoseconds(run);
    }
}

const double* FigureReporter::timeOf(std::string_view name) const {
    const std::string key(name);
    if (const auto median = medians_.find(key); median != medians_.end())
        return &median->second;
    if (const auto single = singles_.find(key); single != singles_.end())
        return &single->second;
    return nullptr;
}

bool FigureReporter::printFigures(std::ostream& out) const {
    bool allMet = true;
    out << "\nFigures (median time per iteration, both measured in this run: CPU time for work in\n"
           "memory, wall-clock time where files or programs are involved)\n";
    for (const Figure& figure : kFigures) {
        out << "  " << figure.number << ". " << figure.what << '\n';
        const double* measured = timeOf(figure.measured);
        const double* baseline = timeOf(figure.baseline);
        // A baseline of zero or less would give no usable ratio, so the figure is reported as not
        // measured and leaves allMet unchanged.
        if (!measured || !baseline || *baseline <= 0) {
            out << "       not measured in this run\n";
            continue;
        }
        const double ratio = *measured / *baseline;
        const bool met = ratio <= figure.maxRatio;
        allMet = allMet && met;
        char line[200];
        std::snprintf(line, sizeof line, "       %s vs %s   ratio %6.2fx",
                      timeText(*measured).c_str(), timeText(*baseline).c_str(), ratio);
        out << line;
        if (figure.number == 1) {
            // The percentage is the inverse of the time ratio: a ratio of 10 is 10 % of memcpy,
            // and the goal's limit of 1 / 0.06, about 16.67, is 6 %.
            std::snprintf(line, sizeof line, " (throughput %.1f %% of memcpy)", 100.0 / ratio);
            out << line;
        }
        out << "   goal " << figure.goal << ": " << (met ? "met" : "MISSED") << '\n';
        // The reference line has no goal and never changes the result; it is printed only when a
        // time under that name was recorded.
        if (const double* reference = timeOf(figure.reference)) {
            std::snprintf(line, sizeof line, "       %s vs %s   ratio %6.2fx   for reference: ",
                          timeText(*reference).c_str(), timeText(*baseline).c_str(),
                          *reference / *baseline);
            out << line << figure.referenceWhat << '\n';
        }
    }
    return allMet;
}

} // namespace dm::bench

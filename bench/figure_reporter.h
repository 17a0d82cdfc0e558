#pragma once
// The console report of Google Benchmark, plus a record of every benchmark's time, from which the
// figures' table is printed at the end of the run.

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>

namespace dm::bench {

class FigureReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // One line per figure: both times, their ratio, the goal and whether it is met. Returns
    // whether every measured figure meets its goal.
    bool printFigures(std::ostream& out) const;

  private:
    // Time per iteration in nanoseconds (see nanoseconds()): the median of the repetitions when
    // there are several, the single run's time otherwise.
    std::map<std::string, double> medians_;
    std::map<std::string, double> singles_;

    const double* timeOf(std::string_view name) const;
};

} // namespace dm::bench

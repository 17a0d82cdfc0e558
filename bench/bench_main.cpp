// Runs the benchmarks, then prints the figures: each a ratio of two times from this run.

#include "figure_reporter.h"

#include <iostream>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    dm::bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const bool allMet = reporter.printFigures(std::cout);
    benchmark::Shutdown();
    return allMet ? 0 : 1;
}

// make-demo-data OUTDIR [--keep-archive] [--sheets DIR]
// Writes the demo game's data files into OUTDIR.

#include "demo_data.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

void printUsage() {
    std::puts("Usage: make-demo-data OUTDIR [--keep-archive] [--sheets DIR]\n"
              "  Writes pals.dat, T64.TR, doors.gr, strings.pak, lev.ark, lvstuff.dat,\n"
              "  wall1f3.bmp and wall1h4.bmp into OUTDIR, the same bytes on every run.\n"
              "  --keep-archive  leave an existing OUTDIR/lev.ark as it is\n"
              "  --sheets DIR    also write contact sheets of the textures, doors and palette");
}

} // namespace

int main(int argc, char** argv) {
    dm::demo::DemoDataOptions options;
    // The first bare word becomes OUTDIR, "--keep-archive" may appear anywhere, and "--sheets"
    // consumes the following argument. A second bare word, any unknown "--" flag, or "--sheets"
    // given as the last argument prints usage and exits with status 2.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--keep-archive") {
            options.keepExistingArchive = true;
        } else if (argument == "--sheets" && i + 1 < argc) {
            options.sheetDirectory = argv[++i];
        } else if (options.outputDirectory.empty() && !argument.starts_with("--")) {
            options.outputDirectory = argument;
        } else {
            printUsage();
            return 2;
        }
    }
    // Reached when only flags were given, for example "--keep-archive" on its own.
    if (options.outputDirectory.empty()) {
        printUsage();
        return 2;
    }
    // Exit status 1 means writing failed, and the Status message goes to stderr. Status 2 is kept
    // for command-line mistakes.
    const dm::Status status = dm::demo::writeDemoData(options);
    if (!status.ok()) {
        std::fprintf(stderr, "%s\n", status.message().c_str());
        return 1;
    }
    std::printf("Demo data written to %s\n", options.outputDirectory.c_str());
    return 0;
}

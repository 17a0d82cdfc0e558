/*
 * Answers a lone --help or --version itself and hands every other argument list to runLexipak,
 * returning its exit status.
 */
#include "lexipak/command_line.h"
#include "lexipak/lexipak.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// Prints the usage lines, then the forms, the case rule and the exit statuses, whose numbers come
// from the same constants runLexipak returns.
void printHelp(std::ostream& out) {
    for (const std::string_view line : lexipak::usageLines())
        out << line << '\n';
    out << "Forms:\n"
        << "  lexipak PAKFILE TXTFILE /E          extract every block into TXTFILE (emptied "
           "first)\n"
        << "  lexipak PAKFILE TXTFILE /E BLOCK    append block BLOCK (from 0) to TXTFILE\n"
        << "  lexipak PAKFILE TXTFILE /L BLOCK    extract the blocks from BLOCK on into TXTFILE\n"
        << "  lexipak PAKFILE TXTFILE /P          pack every block of TXTFILE into PAKFILE\n"
        << "  lexipak PAKFILE TXTFILE /R          replace the last blocks with those of TXTFILE\n"
        << "  lexipak PAKFILE TXTFILE /A          add a block, then replace the last blocks\n"
        << "  lexipak --help                      print this help\n"
        << "  lexipak --version                   print the version\n"
        << "Commands may be written in lower case. Each argument is taken as it is given, so a\n"
        << "path may hold blanks (quote it in the shell).\n\n"
        << "Exit status:\n"
        << "  " << lexipak::exitSuccess << "  done\n"
        << "  " << lexipak::exitFailure << "  an error message was printed\n"
        << "  " << lexipak::exitUsage
        << "  fewer than three arguments: the usage text was printed\n";
}

} // namespace

int main(int argc, char** argv) {
    // Drops the program name, since runLexipak takes only the words that follow it.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Only a single exact word counts: "x --help" goes to runLexipak as two ordinary words and
    // gets the usage text.
    if (arguments.size() == 1 && arguments[0] == "--help") {
        printHelp(std::cout);
        return lexipak::exitSuccess;
    }
    if (arguments.size() == 1 && arguments[0] == "--version") {
        // The version is taken as the second usage line.
        std::cout << lexipak::usageLines()[1] << '\n';
        return lexipak::exitSuccess;
    }
    return lexipak::runLexipak(arguments, std::cout);
}

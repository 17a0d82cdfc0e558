/*
 * Maps a command-line word to one of the five commands by matching its upper-cased form against a
 * fixed table, and supplies the usage text as a static array of console lines.
 */
#include "lexipak/command_line.h"

#include <array>
#include <string>
#include <utility>

namespace lexipak {

std::optional<Command> commandFromWord(std::string_view word) {
    static constexpr std::array<std::pair<std::string_view, Command>, 5> names{{
        {"/E", Command::extract},
        {"/P", Command::pack},
        {"/R", Command::replace},
        {"/L", Command::extractLast},
        {"/A", Command::add},
    }};
    // Only ASCII letters are folded, so "/e" matches "/E"; any other word, even one with extra
    // characters, gives no command.
    std::string upper(word);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    for (const auto& [name, command] : names)
        if (upper == name)
            return command;
    return std::nullopt;
}

std::span<const std::string_view> usageLines() {
    static constexpr std::array<std::string_view, 11> lines{
        "",
        "Lexipak V1.22",
        "",
        "LEXIPAK pakfile txtfile [/E] [/P] [/R] [/L] [/A] [block nr]",
        "",
        " /E  Extract",
        " /P  Pak  (pakfile: must be an existing pakfile)",
        " /R  Replace Last Block(s)",
        " /L  Extract Last Block(s)  (block nr: specifies first block)",
        " /A  Add a Block",
        "",
    };
    return lines;
}

} // namespace lexipak

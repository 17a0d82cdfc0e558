/*
 * Makes invented game strings, grouped into blocks, that are the same on every run.
 * generateTextBlocks starts a fresh Numbers generator and passes it through gameString, sentence
 * and word, so the same counts always give the same text. Each draw advances the shared state, so
 * changing the order or the number of draws changes every later string.
 */
#include "text_generator.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace dm::bench {
namespace {

constexpr std::array<std::string_view, 24> kSyllables{
    "an",  "bel", "cor", "da",  "el",  "fen", "gar", "ho",  "is", "jun", "ka", "lor",
    "mir", "na",  "or",  "pel", "qua", "ri",  "sto", "tha", "ul", "ven", "wy", "zen"};
constexpr std::array<std::string_view, 6> kEndings{".", "!", "?", "...", ",", ":"};

// A small linear congruential generator: deterministic and the same on every platform.
class Numbers {
  public:
    // The state wraps modulo 2^32 through unsigned overflow. The low 8 bits, the least random
    // ones, are dropped before the modulo. The limit must be positive.
    std::uint32_t below(std::uint32_t limit) {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) % limit;
    }

  private:
    std::uint32_t state_ = 12345;
};

std::string word(Numbers& numbers, bool capital) {
    std::string text;
    // Each word has 1 to 3 syllables.
    for (std::uint32_t n = 1 + numbers.below(3); n > 0; --n)
        text += kSyllables[numbers.below(kSyllables.size())];
    if (capital)
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string sentence(Numbers& numbers) {
    std::string text = word(numbers, true);
    // After the capitalised first word come 2 to 15 more, and about one in twenty of them is a
    // number from 0 to 999.
    for (std::uint32_t n = 2 + numbers.below(14); n > 0; --n) {
        text += ' ';
        text += numbers.below(20) == 0 ? std::to_string(numbers.below(1000)) : word(numbers, false);
    }
    text += kEndings[numbers.below(kEndings.size())];
    return text;
}

std::string gameString(Numbers& numbers) {
    std::string text = sentence(numbers);
    for (std::uint32_t n = numbers.below(3); n > 0; --n) {
        // Each extra sentence, 0 to 2 of them, is joined by a newline one time in six and by a
        // space otherwise.
        text += numbers.below(6) == 0 ? '\n' : ' ';
        text += sentence(numbers);
    }
    return text;
}

} // namespace

std::vector<std::vector<std::string>> generateTextBlocks(std::size_t blockCount,
                                                         std::size_t stringsPerBlock) {
    Numbers numbers;
    std::vector<std::vector<std::string>> blocks(blockCount);
    for (std::vector<std::string>& block : blocks)
        for (std::size_t i = 0; i < stringsPerBlock; ++i)
            block.push_back(gameString(numbers));
    return blocks;
}

} // namespace dm::bench

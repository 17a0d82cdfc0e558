/*
 * Splits the filter on '|' into description and pattern pairs, and splits each pattern list on
 * ';'. Every letter in a pattern becomes a bracket class of both cases, and the patterns are
 * joined with spaces after the description.
 */
#include "file_filter.h"

#include <cctype>

namespace dm {
namespace {

// There is always at least one part, and neighbouring separators give empty parts: "a||b" gives
// "a", "" and "b". With npos as end, substr takes the rest of the text.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

std::string caseInsensitivePattern(const std::string& pattern) {
    if (pattern == "*.*") // every file, also one without an extension
        return "*";
    std::string result;
    for (const char c : pattern) {
        const auto byte = static_cast<unsigned char>(c);
        // Non-letters are copied unchanged, so "*.ark" becomes "*.[aA][rR][kK]".
        if (std::isalpha(byte)) {
            result += '[';
            result += static_cast<char>(std::tolower(byte));
            result += static_cast<char>(std::toupper(byte));
            result += ']';
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

std::vector<std::string> toolkitNameFilters(const std::string& filter) {
    const std::vector<std::string> parts = splitAt(filter, '|');
    std::vector<std::string> filters;
    // Only whole pairs are used, so a trailing description without patterns is dropped: "A|*.a|B"
    // gives one filter. Empty patterns, as from ";;", are skipped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns;
        for (const std::string& pattern : splitAt(parts[i + 1], ';')) {
            if (pattern.empty())
                continue;
            if (!patterns.empty())
                patterns += ' ';
            patterns += caseInsensitivePattern(pattern);
        }
        filters.push_back(parts[i] + " (" + patterns + ")");
    }
    return filters;
}

} // namespace dm

#include "lexipak/joined_strings.h"

#include <algorithm>
#include <cstring>

namespace lexipak {

// A string that outgrows its chunk moves, with the pieces it has so far, to a new chunk at least
// twice its size.
void JoinedStrings::append(std::string_view piece) {
    const std::size_t made = static_cast<std::size_t>(end_ - start_);
    if (static_cast<std::size_t>(chunkEnd_ - end_) < piece.size()) {
        const std::size_t size = std::max(chunkSize, 2 * (made + piece.size()));
        char* chunk = chunks_.emplace_back(std::make_unique_for_overwrite<char[]>(size)).get();
        if (made > 0)
            std::memcpy(chunk, start_, made);
        start_ = chunk;
        end_ = chunk + made;
        chunkEnd_ = chunk + size;
    }
    if (!piece.empty())
        std::memcpy(end_, piece.data(), piece.size());
    end_ += piece.size();
}

} // namespace lexipak

/*
 * Gathers accepted blocks into a buffer, written at its place in 256 KiB pieces. finish then
 * writes the pack's bytes around that span and commits.
 */
#include "lexipak/pack_file_writer.h"

#include <algorithm>

namespace lexipak {
namespace {

constexpr std::size_t writePiece = std::size_t{1} << 18;

} // namespace

void PackFileWriter::accept(std::size_t position, std::span<const std::uint8_t> bytes) {
    if (!accepted_) {
        // The first block fixes where the span starts; later ones are taken to follow it without
        // gaps.
        start_ = end_ = position;
        accepted_ = true;
    }
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    end_ += bytes.size();
    if (pending_.size() >= writePiece)
        writePending();
}

void PackFileWriter::writePending() {
    file_.writeAt(end_ - pending_.size(), pending_);
    pending_.clear();
}

std::string PackFileWriter::finish(std::span<const std::uint8_t> pack, bool blocksFinal) {
    writePending();
    if (!blocksFinal)
        return safefile::replaceFileContents(path_, pack); // a new replacement; ours is dropped
    // With start_ 100 and end_ 900, pack bytes 0 to 99 go first, and those from 100 on go from
    // offset 900.
    const std::size_t cut = std::min(start_, pack.size());
    file_.writeAt(0, pack.first(cut));
    file_.writeAt(end_, pack.subspan(cut));
    return file_.commit();
}

} // namespace lexipak

#include "lexipak/pack_file_writer.h"

namespace lexipak {
namespace {

constexpr std::size_t writePiece = std::size_t{1} << 18;

} // namespace

void PackFileWriter::accept(std::size_t position, std::span<const std::uint8_t> bytes) {
    if (!accepted_) {
        start_ = end_ = position;
        accepted_ = true;
    } else if (position != end_) {
        writePending();
        contiguous_ = false;
        end_ = position;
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
    if (!blocksFinal || !contiguous_ || end_ > pack.size())
        return safefile::replaceFileContents(path_, pack); // a new replacement; ours is dropped
    file_.writeAt(0, pack.first(start_));
    file_.writeAt(end_, pack.subspan(end_));
    return file_.commit();
}

} // namespace lexipak

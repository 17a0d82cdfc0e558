#pragma once
// The seed corpora of the fuzz targets, made with the test data builders and the demo data
// generator: one directory per target, named after it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dm::fuzz {

class SeedWriter {
  public:
    explicit SeedWriter(std::filesystem::path root) : root_(std::move(root)) {}

    // Writes one seed of `target` as root/target/name.
    void add(std::string_view target, std::string_view name,
             const std::vector<std::uint8_t>& bytes);
    void add(std::string_view target, std::string_view name, std::string_view text);

    std::size_t written() const { return written_; }

  private:
    std::filesystem::path root_;
    std::size_t written_ = 0;
};

void writeArchiveSeeds(SeedWriter& seeds);  // fuzz_archive_level, fuzz_block_decoder
void writeGraphicsSeeds(SeedWriter& seeds); // fuzz_palette, fuzz_textures, fuzz_doors
void writeTextSeeds(SeedWriter& seeds); // fuzz_name_lists, fuzz_configuration, fuzz_string_pack,
                                        // fuzz_pack_text
void writeLevelSeeds(SeedWriter& seeds); // fuzz_new_level_template, fuzz_object_tree,
                                         // fuzz_check_object_list, fuzz_find_object,
                                         // fuzz_map_render, fuzz_edit_sequence,
                                         // fuzz_relief_mesh

} // namespace dm::fuzz

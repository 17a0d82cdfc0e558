// Figures 8 and 9: writing a full level as JSON text, and reading that text back with every check,
// against reading the level's blocks from the archive.

#include "archive/archive_writer.h"
#include "archive/level_blocks_io.h"
#include "archive/read_archive_directory.h"
#include "common/safe_file.h"
#include "fixtures/level/level_builder.h"
#include "leveltext/level_text_reader.h"
#include "leveltext/level_text_writer.h"
#include "scratch_directory.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <random>
#include <stdexcept>

namespace dm::bench {
namespace {

// Every tile open, and 1023 objects in use: the builder's 1022 free records, each on a tile of its
// own, and record 255, which no free list names; their other fields hold varied values.
const LevelContent& fullLevel() {
    static const std::unique_ptr<LevelContent> content = [] {
        fixtures::LevelBuilder builder;
        builder.fillTiles(0, 0, 63, 63, 1, 3);
        std::mt19937 random(6);
        for (int tile = 0; tile < 1022; ++tile) {
            const ObjectKind kind = tile < 254 ? ObjectKind::Mobile : ObjectKind::Static;
            const ObjectIndex index =
                builder.addObject(tile % kMapSize, tile / kMapSize, random() % 512, kind);
            for (const BitField field :
                 {ObjectRecord::Quality, ObjectRecord::Owner, ObjectRecord::Heading,
                  ObjectRecord::PosX, ObjectRecord::PosY, ObjectRecord::NpcGoal,
                  ObjectRecord::NpcWhoAmI, ObjectRecord::NpcAttitude})
                builder.level().setObject(index, field, random());
        }
        auto full = std::make_unique<LevelContent>();
        full->level = builder.level();
        full->textureMap = fixtures::textureMapInOrder();
        return full;
    }();
    return *content;
}

// The level as the game's archives hold levels: compressed.
const std::string& fullLevelArchive() {
    static const std::string path = [] {
        const std::string made = scratchDirectory() + "full-level.ark";
        ArchiveWriter(320)
            .setLevel(0, fullLevel().level.bytes(), fullLevel().textureMap.bytes(),
                      BlockStorage::Compressed)
            .writeTo(made);
        return made;
    }();
    return path;
}

const std::string& fullLevelText() {
    static const std::string text = writeLevelText(fullLevel(), {});
    return text;
}

// What the editor does to read a level: the archive's directory, the file's size, then the level's
// four blocks (the level block decoded).
void readLevelBlocks(benchmark::State& state) {
    const std::string& path = fullLevelArchive();
    auto level = std::make_unique<LevelContent>();
    for (auto _ : state) {
        ArkDirectory directory;
        const Status read = readArchiveDirectory(path, directory);
        const std::optional<std::uint64_t> size = fileSize(path);
        if (!read.ok() || !size)
            throw std::runtime_error("cannot read " + path);
        const Status loaded = loadLevelBlocks(
            path, *size, 0, directory,
            {level->level.bytes(), level->textureMap.bytes(), level->extraA, level->extraB});
        benchmark::DoNotOptimize(loaded.ok());
        benchmark::ClobberMemory();
    }
}

void exportLevel(benchmark::State& state) {
    const LevelContent& level = fullLevel();
    const NameLists names;
    for (auto _ : state) {
        std::string text = writeLevelText(level, names);
        benchmark::DoNotOptimize(text.data());
    }
}

void importLevel(benchmark::State& state) {
    const std::string& text = fullLevelText();
    for (auto _ : state) {
        LevelTextReading reading = readLevelText(text, false);
        if (!reading.content)
            throw std::runtime_error("the exported full level was refused");
        benchmark::DoNotOptimize(reading.content.get());
    }
}

// The JSON library's parse alone: the least any import through it takes.
void parseLevelText(benchmark::State& state) {
    const std::string& text = fullLevelText();
    for (auto _ : state) {
        nlohmann::json parsed = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(parsed.size());
    }
}

} // namespace

BENCHMARK(readLevelBlocks)->Name("Figure8/readLevelBlocks")->UseRealTime();
BENCHMARK(exportLevel)->Name("Figure8/exportLevel");
BENCHMARK(importLevel)->Name("Figure9/importLevel");
BENCHMARK(parseLevelText)->Name("Figure9/parseOnly");

} // namespace dm::bench

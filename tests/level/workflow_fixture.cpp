/*
 * Builds the fixture's archives before each test, in a scratch directory named after the test.
 * ArchiveWriter puts each level's blocks into their numbered slots and writes the file. The shared
 * archive takes two passes: first it is built to learn where level 2 landed, then level 3 is
 * pointed 1000 bytes into it.
 */
#include "workflow_fixture.h"

namespace dm::testing {

void LevelWorkflowTest::SetUp() {
    directory = fixtures::freshTestDirectory(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Slot 0 becomes 77, so level 3's texture map differs from the in-order map used by the other
    // levels.
    texture3.setTextureSlot(0, 77);
    ArchiveWriter(320)
        .setLevel(3, level3.bytes(), texture3.bytes())
        .setBlock(163, extraA3)
        .setLevel(12, level12.bytes(), fixtures::textureMapInOrder().bytes(),
                  BlockStorage::Compressed, BlockStorage::Compressed)
        .setBlock(252, extraB12, BlockStorage::Compressed)
        .writeTo(file("levels.ark"));
    ArchiveWriter(320)
        .setLevel(0, levelWithObjects(9).bytes(), fixtures::textureMapInOrder().bytes())
        .writeTo(file("other.ark"));
    ArchiveWriter(8).writeTo(file("small.ark"));
}

void LevelWorkflowTest::writeSharedArchive() const {
    ArchiveWriter shared(320);
    shared.setLevel(2, level12.bytes(), fixtures::textureMapInOrder().bytes())
        .setLevel(3, level3.bytes(), texture3.bytes());
    const std::int32_t level2At = ArchiveWriter::entryIn(shared.build(), 2).offset;
    shared.overrideEntry(3, BlockTable::Offsets, level2At + 1000).writeTo(file("shared.ark"));
}

LevelBlock LevelWorkflowTest::levelWithObjects(std::uint32_t floorHeight) {
    fixtures::LevelBuilder builder;
    builder.fillTiles(1, 1, 30, 20, 1, floorHeight);
    const ObjectIndex chest = builder.addObject(2, 3, 0x90);
    builder.addContent(chest, 0x22);
    builder.addObject(5, 5, 0x45, ObjectKind::Mobile);
    return builder.level();
}

LevelWorkflowTest::Bytes LevelWorkflowTest::extraBytes(std::size_t size, std::uint8_t seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed * 31 + i % 13 + i / 100);
    return bytes;
}

} // namespace dm::testing

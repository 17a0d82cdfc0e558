#include "levels/demo_levels.h"
#include "levels/showcase_parts.h"

namespace dm::demo {

// Builds the showcase level: terrain is painted, objects are placed with a fixed seed, and the
// level is copied into a DemoLevel. Texture and door slots are then filled in index order from
// kSlotTextures and kSlotDoors.
DemoLevel showcaseLevel() {
    fixtures::LevelBuilder builder = emptyDemoLevel();
    LevelPainter painter(builder.level());
    paintShowcaseTerrain(painter);
    ObjectPlacer place(builder, 0x5EED0);
    furnishShowcase(place);

    DemoLevel demo;
    demo.level = builder.level();
    for (std::size_t slot = 0; slot < kSlotTextures.size(); ++slot)
        demo.textureMap.setTextureSlot(static_cast<int>(slot), textureNumber(kSlotTextures[slot]));
    for (std::size_t slot = 0; slot < kSlotDoors.size(); ++slot)
        demo.textureMap.setDoorSlot(static_cast<int>(slot), doorNumber(kSlotDoors[slot]));
    return demo;
}

} // namespace dm::demo

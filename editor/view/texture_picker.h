#pragma once
// The Select Texture and Select Door dialog without its window: the pictures it lists from its
// scroll position, the numbers beside them, the picture chosen with a click, and storing that
// picture into the slot picked in the strip. It lists textures while a texture slot is picked,
// door pictures otherwise.

#include "level/texture_map_block.h"
#include "map_view.h"
#include "resources/door_images.h"
#include "resources/palette.h"
#include "resources/texture_images.h"
#include "uicore/rgb_surface.h"

#include <array>
#include <string>

namespace dm {

enum class PickerMode { Textures, Doors };

struct PickerPictures {
    const Palette& palette;
    const TextureImages& textures;
    const DoorImages& doors;
};

class TexturePicker {
  public:
    // Each opening: the mode of the picked slot, the list from picture 0, nothing chosen. A file
    // with fewer pictures than the list has places scrolls 0 … 0 and shows the ones it has.
    void open(const MapView& view, const PickerPictures& pictures);

    PickerMode mode() const { return mode_; }
    // "Select Texture" or "Select Door".
    std::string caption() const;
    int lastPosition() const;
    int position() const { return position_; }
    void scrollTo(int position);

    // The numbers beside the pictures, Label1 … Label4; empty beside a place without a picture.
    std::array<std::string, 4> labels() const;

    // A click at a position in the list (its top-left pixel is (0, 0)); true when it chose a
    // picture.
    bool click(Point at);
    void forgetChoice() { chosen_ = -1; }
    // −1 while none is chosen.
    int chosenPicture() const { return chosen_; }

    // "OK": the chosen texture (16 bits) or door picture (its low byte) into the picked slot.
    void store(TextureMapBlock& slots, const MapView& view) const;

    // The list into the top 64 × 256 pixels of `image`, with the frame of the chosen picture;
    // places without a picture take `background`.
    void render(const PickerPictures& pictures, RgbSurface& image, Rgb background) const;

  private:
    int shown() const;
    int placeHeight() const;

    PickerMode mode_ = PickerMode::Textures;
    int count_ = 0;
    int position_ = 0;
    int chosen_ = -1;
};

} // namespace dm

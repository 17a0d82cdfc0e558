/*
 * Keeps the picture list dialog's state: mode, picture count, scroll position and chosen picture,
 * all reset by open(). scrollTo, click and labels count in places of the current mode, four of 64
 * rows for textures or two of 128 rows for doors, and render and store use the same state to draw
 * the list and to write the chosen picture into the strip's picked slot.
 */
#include "texture_picker.h"

#include "strip_renderer.h"

#include <algorithm>

namespace dm {
namespace {

// The loaders never count beyond their tables; the bound keeps the list inside them regardless.
int pictureCount(int counted, std::size_t capacity) {
    // A negative count becomes 0 and one above the capacity becomes the capacity.
    return std::clamp(counted, 0, static_cast<int>(capacity));
}

} // namespace

void TexturePicker::open(const MapView& view, const PickerPictures& pictures) {
    // A negative SelectedTextureSlot means a door slot is picked.
    mode_ = view.SelectedTextureSlot < 0 ? PickerMode::Doors : PickerMode::Textures;
    count_ = mode_ == PickerMode::Textures
                 ? pictureCount(pictures.textures.TextureCount, TextureImages::Capacity)
                 : pictureCount(pictures.doors.DoorCount, DoorImages::Capacity);
    position_ = 0;
    chosen_ = -1;
}

std::string TexturePicker::caption() const {
    return mode_ == PickerMode::Textures ? "Select Texture" : "Select Door";
}

int TexturePicker::shown() const {
    return mode_ == PickerMode::Textures ? kTexturesShown : kDoorsShown;
}

int TexturePicker::placeHeight() const {
    return mode_ == PickerMode::Textures ? kTexturePlaceHeight : kDoorPlaceHeight;
}

int TexturePicker::lastPosition() const {
    // 10 textures with 4 shown give positions 0 … 6; a single texture gives 0.
    return std::max(0, count_ - shown());
}

void TexturePicker::scrollTo(int position) {
    position_ = std::clamp(position, 0, lastPosition());
}

std::array<std::string, 4> TexturePicker::labels() const {
    // Four labels beside four textures; the second and fourth lie beside the two door pictures.
    const int labelsPerPlace = 4 / shown();
    std::array<std::string, 4> labels;
    for (int i = 0; i < shown(); ++i) {
        const int picture = position_ + i;
        if (picture < count_)
            labels[static_cast<std::size_t>(labelsPerPlace * (i + 1) - 1)] =
                std::to_string(picture);
    }
    return labels;
}

bool TexturePicker::click(Point at) {
    if (at.x < 0 || at.x >= kStripWidth || at.y < 0 || at.y >= kStripHeight)
        return false;
    // In door mode, y = 150 at position 3 gives place 150 / 128 = 1 and picture 4.
    const int picture = at.y / placeHeight() + position_;
    if (picture >= count_)
        return false;
    chosen_ = picture;
    return true;
}

void TexturePicker::store(TextureMapBlock& slots, const MapView& view) const {
    // With nothing chosen the slots stay unchanged.
    if (chosen_ < 0)
        return;
    if (mode_ == PickerMode::Textures)
        slots.setTextureSlot(view.SelectedTextureSlot, static_cast<std::uint16_t>(chosen_));
    else
        slots.setDoorSlot(view.SelectedDoorSlot, static_cast<std::uint8_t>(chosen_));
}

void TexturePicker::render(const PickerPictures& pictures, RgbSurface& image,
                           Rgb background) const {
    for (int i = 0; i < shown(); ++i) {
        const int picture = position_ + i;
        const int top = placeHeight() * i;
        // Empty places are filled so that nothing drawn there before stays visible.
        if (picture >= count_)
            image.fillRect(0, top, kStripWidth - 1, top + placeHeight() - 1, background);
        else if (mode_ == PickerMode::Textures)
            drawTexture(pictures.palette, pictures.textures, picture, top, image);
        else
            drawDoor(pictures.palette, pictures.doors, picture, top, image);
    }
    if (chosen_ < 0)
        return;
    // The frame follows the scroll position, so it moves with the chosen picture as the list
    // scrolls.
    const int top = placeHeight() * (chosen_ - position_);
    if (mode_ == PickerMode::Textures)
        frameTexturePlace(image, top);
    else
        frameDoorPlace(image, top);
}

} // namespace dm

#pragma once
// Draws the relief into the framebuffer that is bound, with the context that is current: the
// dock's widget and the headless command share it. The mesh goes to the graphics card as one
// buffer and is drawn with one call per frame; the selected tile's tops show a red ring, as on the
// map, and the selected object's marker is larger and white.

#include "common/status.h"
#include "gl_resolver.h"
#include "relief/relief_camera.h"
#include "relief/relief_mesh.h"

#include <memory>
#include <optional>

namespace dm {

struct GlApi;

// The colour behind the relief.
inline constexpr Rgb kReliefBackground{34, 38, 46};
// The ring on the selected tile's tops, and how far in from the tile's edges it reaches.
inline constexpr Rgb kSelectedTileColour{255, 0, 0};
inline constexpr float kSelectionRingWidth = 0.12F;

class ReliefRenderer {
  public:
    // Compiles the shaders and makes the buffer in the current context; nothing after writing the
    // reason into `error`.
    static std::unique_ptr<ReliefRenderer> create(const GlResolver& resolve, std::string& error);
    // The context it was made in must be current.
    ~ReliefRenderer();
    ReliefRenderer(const ReliefRenderer&) = delete;
    ReliefRenderer& operator=(const ReliefRenderer&) = delete;

    // Hands the whole mesh to the graphics card.
    void upload(const ReliefMesh& mesh);
    // Clears the width × height framebuffer and draws the relief as the camera sees it.
    void draw(const ReliefCamera& camera, int width, int height,
              std::optional<Point> selectedTile) const;

    const GlApi& api() const { return *api_; }

  private:
    ReliefRenderer();
    Status build();

    std::unique_ptr<GlApi> api_;
    unsigned program_ = 0;
    unsigned vertexArray_ = 0;
    unsigned buffer_ = 0;
    int viewProjectionAt_ = -1;
    int selectedTileAt_ = -1;
    int vertexCount_ = 0;
};

} // namespace dm

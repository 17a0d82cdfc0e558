/*
 * Compiles one shader program, describes the ReliefVertex layout once in a vertex array over a
 * single buffer, then fills that buffer from a mesh and draws it. create loads the GL entry points
 * into the GlApi table before build runs, because every later call goes through that table. upload
 * replaces the whole buffer and records the vertex count that draw then uses. draw clears the
 * framebuffer, sets the view-projection and selected-tile uniforms and issues one triangle draw.
 * All of these, and the destructor, need the renderer's context to be current.
 */
#include "relief_renderer.h"

#include "gl_api.h"
#include "relief/relief_vertices.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace dm {
namespace {

// Positions in the mesh's units; colours, tiles and flags passed through unchanged to the faces.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 colour;
layout(location = 2) in uint tile;
layout(location = 3) in uint flags;
uniform mat4 viewProjection;
out vec3 world;
flat out vec3 faceColour;
flat out uint faceTile;
flat out uint faceFlags;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    world = position;
    faceColour = colour;
    faceTile = tile;
    faceFlags = flags;
}
)";

// Tops keep their colour exactly, with the tile's marks and, on the selected tile, the ring;
// walls and markers are shaded by the way they face so that their sides read apart.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 world;
flat in vec3 faceColour;
flat in uint faceTile;
flat in uint faceFlags;
uniform int selectedTile;
out vec4 colour;
const uint kSpecialLight = 1u;
const uint kNoMagic = 2u;
const uint kDoor = 4u;
const uint kTop = 16u;
const uint kMarker = 32u;
const float kRing = RING_WIDTH;
void main() {
    vec3 c = faceColour;
    if ((faceFlags & kTop) != 0u) {
        vec2 local = world.xy - vec2(float(faceTile % 64u), float(faceTile / 64u));
        float edge = min(min(local.x, 1.0 - local.x), min(local.y, 1.0 - local.y));
        if ((faceFlags & kNoMagic) != 0u && fract((local.x + local.y) * 4.0) < 0.2)
            c = mix(c, vec3(0.6, 0.0, 0.8), 0.6);
        if ((faceFlags & kDoor) != 0u && abs(local.y - 0.5) < 0.08)
            c = vec3(0.55, 0.35, 0.15);
        if ((faceFlags & kSpecialLight) != 0u && length(local - vec2(0.5)) < 0.15)
            c = vec3(1.0, 1.0, 0.65);
        if (int(faceTile) == selectedTile && edge < kRing)
            c = vec3(1.0, 0.0, 0.0);
    } else {
        vec3 n = abs(normalize(cross(dFdx(world), dFdy(world))));
        float light = (faceFlags & kMarker) != 0u ? 0.7 + 0.3 * n.z : 0.85 + 0.15 * n.x;
        c *= light;
    }
    colour = vec4(c, 1.0);
}
)";

// Replaces the first RING_WIDTH with std::to_string of kSelectionRingWidth, which writes six
// decimals (0.12F gives "0.120000"), a valid GLSL float literal. The token must be in the text: if
// find returns npos, replace throws std::out_of_range.
std::string withRingWidth(std::string source) {
    const std::string token = "RING_WIDTH";
    source.replace(source.find(token), token.size(), std::to_string(kSelectionRingWidth));
    return source;
}

// The handle is written into `shader` before compiling, so the caller can delete it whether or not
// compilation succeeds.
Status compile(const GlApi& gl, GLenum kind, const std::string& source, GLuint& shader) {
    shader = gl.glCreateShader(kind);
    const char* text = source.c_str();
    gl.glShaderSource(shader, 1, &text, nullptr);
    gl.glCompileShader(shader);
    GLint compiled = GL_FALSE;
    gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE)
        return Status::success();
    // GL writes at most the buffer size including its terminator, so a longer log is cut to 1023
    // characters. The returned length excludes the terminator, which the resize drops.
    std::string log(1024, '\0');
    GLsizei length = 0;
    gl.glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), &length, log.data());
    log.resize(static_cast<std::size_t>(length));
    return Status::failure("a shader does not compile: " + log);
}

} // namespace

// The constructor is private, so every renderer comes from create and exists only once loading and
// build have both succeeded.
ReliefRenderer::ReliefRenderer() : api_(std::make_unique<GlApi>()) {}

std::unique_ptr<ReliefRenderer> ReliefRenderer::create(const GlResolver& resolve,
                                                       std::string& error) {
    // This uses new because std::make_unique cannot reach the private constructor.
    std::unique_ptr<ReliefRenderer> renderer(new ReliefRenderer());
    Status made = loadGlApi(resolve, *renderer->api_);
    if (made.ok())
        made = renderer->build();
    if (made.ok())
        return renderer;
    // Destroying the half-made renderer here runs the destructor, which deletes only the handles
    // that are non-zero.
    error = made.message();
    return nullptr;
}

Status ReliefRenderer::build() {
    const GlApi& gl = *api_;
    GLuint vertex = 0;
    GLuint fragment = 0;
    // Both handles start at 0, and glDeleteShader ignores 0, so the deletions below are harmless
    // when a compile never ran.
    Status compiled = compile(gl, GL_VERTEX_SHADER, kVertexShader, vertex);
    if (compiled.ok())
        compiled = compile(gl, GL_FRAGMENT_SHADER, withRingWidth(kFragmentShader), fragment);
    if (compiled.ok()) {
        program_ = gl.glCreateProgram();
        gl.glAttachShader(program_, vertex);
        gl.glAttachShader(program_, fragment);
        gl.glLinkProgram(program_);
    }
    // An attached shader is only flagged for deletion and is freed together with the program. On a
    // compile failure this also frees whichever shader was made.
    gl.glDeleteShader(vertex);
    gl.glDeleteShader(fragment);
    if (!compiled.ok())
        return compiled;
    GLint linked = GL_FALSE;
    gl.glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    // A program that fails to link stays in program_ and is deleted by the destructor.
    if (linked != GL_TRUE)
        return Status::failure("the shaders do not link");
    // A uniform that the linker drops gets location -1, and glUniform calls on -1 are ignored.
    viewProjectionAt_ = gl.glGetUniformLocation(program_, "viewProjection");
    selectedTileAt_ = gl.glGetUniformLocation(program_, "selectedTile");

    gl.glGenVertexArrays(1, &vertexArray_);
    gl.glGenBuffers(1, &buffer_);
    gl.glBindVertexArray(vertexArray_);
    gl.glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Each attribute steps one whole ReliefVertex and starts at its field's offsetof, so the
    // layout follows the struct.
    constexpr auto stride = static_cast<GLsizei>(sizeof(ReliefVertex));
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    gl.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(ReliefVertex, x)));
    // Three consecutive bytes from red, normalised to 0..1 (255 becomes 1.0).
    gl.glVertexAttribPointer(1, 3, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                             at(offsetof(ReliefVertex, red)));
    // The integer form passes tile and flags to the shader's uint inputs unchanged, with no
    // conversion to float.
    gl.glVertexAttribIPointer(2, 1, GL_UNSIGNED_SHORT, stride, at(offsetof(ReliefVertex, tile)));
    gl.glVertexAttribIPointer(3, 1, GL_UNSIGNED_SHORT, stride, at(offsetof(ReliefVertex, flags)));
    for (GLuint attribute = 0; attribute < 4; ++attribute)
        gl.glEnableVertexAttribArray(attribute);
    // Unbinding leaves no vertex array bound for other code that shares the context.
    gl.glBindVertexArray(0);
    return Status::success();
}

// The entry points and handles are each checked before use, so a renderer whose loading or build
// stopped early is torn down without calling a null pointer.
ReliefRenderer::~ReliefRenderer() {
    const GlApi& gl = *api_;
    if (gl.glDeleteBuffers && buffer_ != 0)
        gl.glDeleteBuffers(1, &buffer_);
    if (gl.glDeleteVertexArrays && vertexArray_ != 0)
        gl.glDeleteVertexArrays(1, &vertexArray_);
    if (gl.glDeleteProgram && program_ != 0)
        gl.glDeleteProgram(program_);
}

// reliefVertices rebuilds the full vertex list, and glBufferData reallocates the buffer to its
// size. An empty mesh uploads zero bytes, and draw then draws zero vertices.
void ReliefRenderer::upload(const ReliefMesh& mesh) {
    const GlApi& gl = *api_;
    std::vector<ReliefVertex> vertices;
    reliefVertices(mesh, vertices);
    gl.glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl.glBufferData(GL_ARRAY_BUFFER,
                    static_cast<GLsizeiptr>(vertices.size() * sizeof(ReliefVertex)),
                    vertices.data(), GL_STATIC_DRAW);
    vertexCount_ = static_cast<int>(vertices.size());
}

void ReliefRenderer::draw(const ReliefCamera& camera, int width, int height,
                          std::optional<Point> selectedTile) const {
    const GlApi& gl = *api_;
    gl.glViewport(0, 0, width, height);
    // Converts a 0..255 channel to a float; the background red of 34 becomes about 0.133.
    const auto channel = [](std::uint8_t value) { return static_cast<float>(value) / 255.0F; };
    gl.glClearColor(channel(kReliefBackground.red), channel(kReliefBackground.green),
                    channel(kReliefBackground.blue), 1.0F);
    gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl.glEnable(GL_DEPTH_TEST);
    gl.glEnable(GL_CULL_FACE); // the faces turn their fronts to the air
    gl.glUseProgram(program_);
    const Matrix4 matrix =
        viewProjection(camera, static_cast<float>(width) / static_cast<float>(std::max(height, 1)));
    gl.glUniformMatrix4fv(viewProjectionAt_, 1, GL_FALSE, matrix.data());
    // An absent or off-map tile sends -1. The shader compares it with int(faceTile), which is
    // never negative, so no top gets the ring. A tile on the map sends y * kMapSize + x.
    const bool selected = selectedTile && isTileOnMap(selectedTile->x, selectedTile->y);
    gl.glUniform1i(selectedTileAt_, selected ? selectedTile->y * kMapSize + selectedTile->x : -1);
    gl.glBindVertexArray(vertexArray_);
    gl.glDrawArrays(GL_TRIANGLES, 0, vertexCount_);
    gl.glBindVertexArray(0);
    gl.glUseProgram(0);
}

} // namespace dm

/*
 * Draws the UI over what is already in the framebuffer, in window pixels with the origin at the
 * bottom left. Render sets the screen size, has UiBatcher fill one draw list, uploads the glyph
 * atlas if its version moved, sends the vertices and indices in one go and then walks the
 * commands, each with its own texture and clip. The GL objects live in Resources from the
 * constructor to Shutdown, which needs the GL context and so must run before the window closes.
 * After Shutdown, Render does nothing.
 */
#include "engine/window/UiGlRenderer.h"

#include <epoxy/gl.h>

#include <cmath>
#include <map>
#include <string>

#include "GlShaders.h"
#include "GlTargets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UiBatcher.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiTextures.h"
#include "engine/window/Window.h"

namespace engine {

namespace {

// Pixels become clip space without a flip: on an 800 wide screen, x 200 gives 200 / 800 * 2 - 1 =
// -0.5, and y 0 is the bottom edge.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Clamping keeps smooth filtering from pulling in texels of the opposite edge. The minify filter
// must be set, since no mipmaps are made and GL's default filter would need them.
GLuint MakeTexture(int width, int height, const std::uint8_t* pixels, bool smooth) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// World point -> window pixels through the main camera (perspective, +Z forward, y up).
bool Project(const Vector3& world, Vector2& screen, float width, float height) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return false;
    }
    const Vector3 local = camera->GetTransform().InverseTransformPoint(world);
    // With a positive near clip this also turns away points behind the camera, which the divisions
    // by z below would mirror onto the screen.
    if (local.z <= camera->NearClip()) {
        return false;
    }
    const float tanHalf = std::tan(camera->FieldOfView() * 0.5f * 3.14159265f / 180.0f);
    const float aspect = width / height;
    // With a 90 degree field of view tanHalf is 1; in an 800x600 window the local point (2, 0, 4)
    // gives ndcX 2 / (4 * 1.333) = 0.375 and lands at (550, 300).
    const float ndcX = local.x / (local.z * tanHalf * aspect);
    const float ndcY = local.y / (local.z * tanHalf);
    screen = {(ndcX + 1.0f) * 0.5f * width, (ndcY + 1.0f) * 0.5f * height};
    return true;
}

}  // namespace

struct UiGlRenderer::Resources {
    GLuint Program = 0;
    GLuint Vao = 0;
    GLuint Vbo = 0;
    GLuint Ibo = 0;
    GLint ScreenUniform = -1;
    GLuint Atlas = 0;
    std::uint64_t AtlasVersion = 0;
    std::map<std::uint32_t, GLuint> Sprites;
    UiDrawList List;
};

UiGlRenderer::UiGlRenderer(Window& window) : _window(window), _gl(std::make_unique<Resources>()) {
    Resources& gl = *_gl;
    gl.Program = gl::LinkProgram(kVertexShader, kFragmentShader);
    gl.ScreenUniform = glGetUniformLocation(gl.Program, "uScreen");
    glGenVertexArrays(1, &gl.Vao);
    glGenBuffers(1, &gl.Vbo);
    glGenBuffers(1, &gl.Ibo);
    glBindVertexArray(gl.Vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.Vbo);
    // The index buffer binding is stored in the vertex array, so the array has to be bound before
    // it and unbound before another index buffer is bound elsewhere.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.Ibo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, X)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, U)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, Rgba)));
    glBindVertexArray(0);
}

UiGlRenderer::~UiGlRenderer() {
    Shutdown();
}

void UiGlRenderer::Shutdown() {
    // A Program of 0 marks everything as already freed, so Shutdown may be called by hand and
    // again from the destructor.
    if (!_gl || _gl->Program == 0) {
        return;
    }
    Resources& gl = *_gl;
    for (auto& [id, texture] : gl.Sprites) {
        glDeleteTextures(1, &texture);
    }
    gl.Sprites.clear();
    if (gl.Atlas != 0) {
        glDeleteTextures(1, &gl.Atlas);
    }
    glDeleteBuffers(1, &gl.Vbo);
    glDeleteBuffers(1, &gl.Ibo);
    glDeleteVertexArrays(1, &gl.Vao);
    glDeleteProgram(gl.Program);
    gl = Resources{};
}

void UiGlRenderer::Render() {
    if (!_gl || _gl->Program == 0) {
        return;
    }
    Resources& gl = *_gl;
    // At least 1, so that a window without area does not cause a division by zero in Project or
    // the shader.
    const float width = static_cast<float>(std::max(1, _window.Width()));
    const float height = static_cast<float>(std::max(1, _window.Height()));
    UiScreen::SetSize(width, height);
    UiBatcher::Build(gl.List, [width, height](const Vector3& world, Vector2& screen) {
        return Project(world, screen, width, height);
    });
    _lastDrawCalls = 0;
    _lastQuads = static_cast<int>(gl.List.QuadCount());
    if (gl.List.Commands().empty()) {
        return;
    }

    GlyphAtlas& atlas = GlyphAtlas::Instance();
    // Checked after Build, so a change to the atlas made while batching reaches GL before this
    // frame's text is drawn. The size is fixed, so a newer version overwrites the same texture.
    if (gl.Atlas == 0 || gl.AtlasVersion != atlas.Version()) {
        if (gl.Atlas == 0) {
            gl.Atlas = MakeTexture(GlyphAtlas::Size, GlyphAtlas::Size, atlas.Pixels().data(), true);
        } else {
            glBindTexture(GL_TEXTURE_2D, gl.Atlas);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::Size, GlyphAtlas::Size, GL_RGBA, GL_UNSIGNED_BYTE,
                            atlas.Pixels().data());
        }
        gl.AtlasVersion = atlas.Version();
    }

    glViewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha uses GL_ONE for the source so that coverage adds up: 0.5 over an opaque 1 gives 0.5 +
    // 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(gl.Program);
    glUniform2f(gl.ScreenUniform, width, height);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(gl.Vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl.Vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl.List.Vertices().size() * sizeof(UiVertex)),
                 gl.List.Vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl.Ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl.List.Indices().size() * sizeof(std::uint32_t)),
                 gl.List.Indices().data(), GL_STREAM_DRAW);
    for (const UiDrawCommand& command : gl.List.Commands()) {
        if (command.IndexCount == 0) {
            continue;
        }
        GLuint texture = gl.Atlas;
        const UiImage* target = command.Texture != 0 ? UiTextures::Get(command.Texture) : nullptr;
        if (target != nullptr && target->IsTarget) {
            // Drawn by the 3D renderer this frame; nothing to show before its first picture.
            texture = gl::TargetTexture(command.Texture);
            if (texture == 0) {
                continue;
            }
        } else if (command.Texture != 0) {
            // A sprite is uploaded the first time it is drawn and kept until Shutdown. An id
            // without an image is kept as 0 and drawn with the atlas instead.
            auto found = gl.Sprites.find(command.Texture);
            if (found == gl.Sprites.end()) {
                const UiImage* image = UiTextures::Get(command.Texture);
                const GLuint made = image != nullptr
                                        ? MakeTexture(image->Width, image->Height, image->Pixels.data(), !image->IsPlaceholder)
                                        : 0;
                found = gl.Sprites.emplace(command.Texture, made).first;
            }
            texture = found->second != 0 ? found->second : gl.Atlas;
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        // glScissor counts from the bottom left like the UI's pixels, so the clip needs no flip.
        const Rect clip = Rect::Intersect(command.Clip, {0.0f, 0.0f, width, height});
        glScissor(static_cast<GLint>(std::floor(clip.x)), static_cast<GLint>(std::floor(clip.y)),
                  static_cast<GLsizei>(std::ceil(clip.width)), static_cast<GLsizei>(std::ceil(clip.height)));
        // The last argument is a byte offset into the bound index buffer, not a pointer to data:
        // FirstIndex 6 gives 6 * 4 = 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(command.FirstIndex) * sizeof(std::uint32_t)));
        ++_lastDrawCalls;
    }
    glBindVertexArray(0);
    // The scissor box would also limit a later glClear, so it must not stay on.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine

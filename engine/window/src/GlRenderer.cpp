#include "engine/window/GlRenderer.h"

#include <epoxy/gl.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

// Column-major 4×4, as GL takes it.
struct Matrix4 {
    std::array<float, 16> M{};
    static Matrix4 Identity() {
        Matrix4 m;
        m.M[0] = m.M[5] = m.M[10] = m.M[15] = 1.0f;
        return m;
    }
    float& At(int row, int column) { return M[static_cast<std::size_t>(column * 4 + row)]; }
    float At(int row, int column) const { return M[static_cast<std::size_t>(column * 4 + row)]; }
};

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    Matrix4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += a.At(row, k) * b.At(k, column);
            }
            r.At(row, column) = sum;
        }
    }
    return r;
}

// Position, rotation and scale of an object as one matrix (scale first, then rotation, then move).
Matrix4 ModelMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Vector3 right = rotation * Vector3::Right();
    const Vector3 up = rotation * Vector3::Up();
    const Vector3 forward = rotation * Vector3::Forward();
    Matrix4 m = Matrix4::Identity();
    const Vector3 axes[3] = {right * scale.x, up * scale.y, forward * scale.z};
    for (int c = 0; c < 3; ++c) {
        m.At(0, c) = axes[c].x;
        m.At(1, c) = axes[c].y;
        m.At(2, c) = axes[c].z;
    }
    m.At(0, 3) = position.x;
    m.At(1, 3) = position.y;
    m.At(2, 3) = position.z;
    return m;
}

// The inverse of a camera's pose: world → view space with +Z forward, +Y up, +X right.
Matrix4 ViewMatrix(Vector3 position, Quaternion rotation) {
    const Vector3 axes[3] = {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()};
    Matrix4 m = Matrix4::Identity();
    for (int r = 0; r < 3; ++r) {
        m.At(r, 0) = axes[r].x;
        m.At(r, 1) = axes[r].y;
        m.At(r, 2) = axes[r].z;
        m.At(r, 3) = -Vector3::Dot(axes[r], position);
    }
    return m;
}

// Perspective for a view space that looks along +Z (our left-handed world). This is the one place
// where our convention meets GL's: depth grows with +Z and x, y keep their directions.
Matrix4 Projection(float verticalFovDegrees, float aspect, float nearClip, float farClip) {
    const float f = 1.0f / std::tan(verticalFovDegrees * 3.14159265f / 360.0f);
    Matrix4 m;
    m.At(0, 0) = f / aspect;
    m.At(1, 1) = f;
    m.At(2, 2) = (farClip + nearClip) / (farClip - nearClip);
    m.At(2, 3) = -2.0f * farClip * nearClip / (farClip - nearClip);
    m.At(3, 2) = 1.0f;
    return m;
}

struct Vertex {
    float Position[3];
    float Normal[3];
};

struct Mesh {
    GLuint Vao = 0;
    GLuint Vbo = 0;
    GLsizei Count = 0;
};

void AddQuad(std::vector<Vertex>& v, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
    const Vector3 corners[6] = {a, b, c, a, c, d};
    for (const Vector3& p : corners) {
        v.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}});
    }
}

std::vector<Vertex> BoxVertices() {
    std::vector<Vertex> v;
    const float h = 0.5f;
    AddQuad(v, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
    AddQuad(v, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
    AddQuad(v, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
    AddQuad(v, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
    AddQuad(v, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
    AddQuad(v, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
    return v;
}

// A sphere of radius 0.5, or a capsule 2 tall with radius 0.5 when `halfCylinder` is 0.5.
std::vector<Vertex> RoundVertices(float halfCylinder) {
    std::vector<Vertex> v;
    const int rings = 16;
    const int segments = 24;
    const float r = 0.5f;
    auto point = [&](int ring, int segment) {
        const float theta = 3.14159265f * static_cast<float>(ring) / rings;  // 0 at the top
        const float phi = 2.0f * 3.14159265f * static_cast<float>(segment) / segments;
        Vector3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
        Vector3 p = n * r;
        p.y += n.y >= 0.0f ? halfCylinder : -halfCylinder;
        return Vertex{{p.x, p.y, p.z}, {n.x, n.y, n.z}};
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const Vertex a = point(ring, segment), b = point(ring + 1, segment);
            const Vertex c = point(ring + 1, segment + 1), d = point(ring, segment + 1);
            for (const Vertex& corner : {a, b, c, a, c, d}) {
                v.push_back(corner);
            }
        }
    }
    return v;
}

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Debug::LogError(std::string("renderer: shader does not compile: ") + log);
    }
    return shader;
}

GLuint Link(const char* vertex, const char* fragment) {
    GLuint program = glCreateProgram();
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    return program;
}

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uInverseScale;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uModel) * (aNormal * uInverseScale * uInverseScale);
    gl_Position = uViewProjection * world;
})";

const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 lit = uColor.rgb * (0.35 + 0.65 * diffuse);
    float distance = length(vWorld - uCameraPosition);
    float fog = clamp((distance - 40.0) / 160.0, 0.0, 1.0);
    fragColor = vec4(mix(lit, uFogColor, fog), uColor.a);
})";

const char* kSkyVertex = R"(#version 330 core
out float vHeight;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vHeight = corner.y * 0.5;
    gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
})";

const char* kSkyFragment = R"(#version 330 core
in float vHeight;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 fragColor;
void main() { fragColor = vec4(mix(uHorizon, uZenith, clamp(vHeight, 0.0, 1.0)), 1.0); })";

Mesh Upload(const std::vector<Vertex>& vertices) {
    Mesh mesh;
    glGenVertexArrays(1, &mesh.Vao);
    glGenBuffers(1, &mesh.Vbo);
    glBindVertexArray(mesh.Vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.Vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, Normal)));
    mesh.Count = static_cast<GLsizei>(vertices.size());
    return mesh;
}

const Vector3 kHorizon{0.78f, 0.86f, 0.95f};
const Vector3 kZenith{0.32f, 0.55f, 0.88f};

}  // namespace

struct GlRenderer::Resources {
    GLuint Lit = 0;
    GLuint Sky = 0;
    GLuint SkyVao = 0;
    Mesh Box;
    Mesh Sphere;
    Mesh Capsule;
};

GlRenderer::GlRenderer(Window& window) : _window(window), _gl(std::make_unique<Resources>()) {
    _gl->Lit = Link(kLitVertex, kLitFragment);
    _gl->Sky = Link(kSkyVertex, kSkyFragment);
    glGenVertexArrays(1, &_gl->SkyVao);
    _gl->Box = Upload(BoxVertices());
    _gl->Sphere = Upload(RoundVertices(0.0f));
    _gl->Capsule = Upload(RoundVertices(0.5f));
}

GlRenderer::~GlRenderer() { Shutdown(); }

void GlRenderer::Shutdown() {
    if (!_gl || _gl->Lit == 0) {
        return;
    }
    for (Mesh* mesh : {&_gl->Box, &_gl->Sphere, &_gl->Capsule}) {
        glDeleteBuffers(1, &mesh->Vbo);
        glDeleteVertexArrays(1, &mesh->Vao);
    }
    glDeleteVertexArrays(1, &_gl->SkyVao);
    glDeleteProgram(_gl->Lit);
    glDeleteProgram(_gl->Sky);
    _gl->Lit = 0;
}

void GlRenderer::Render() {
    if (_gl->Lit == 0) {
        return;
    }
    const int width = std::max(1, _window.Width());
    const int height = std::max(1, _window.Height());
    glViewport(0, 0, width, height);
    glClearColor(kHorizon.x, kHorizon.y, kHorizon.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glDisable(GL_DEPTH_TEST);
    glUseProgram(_gl->Sky);
    glUniform3f(glGetUniformLocation(_gl->Sky, "uHorizon"), kHorizon.x, kHorizon.y, kHorizon.z);
    glUniform3f(glGetUniformLocation(_gl->Sky, "uZenith"), kZenith.x, kZenith.y, kZenith.z);
    glBindVertexArray(_gl->SkyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    Vector3 cameraPosition{0.0f, 6.0f, -12.0f};
    Quaternion cameraRotation = Quaternion::LookRotation(Vector3::Zero() - cameraPosition);
    float fov = 60.0f, nearClip = 0.3f, farClip = 1000.0f;
    if (Camera* camera = Camera::Main()) {
        cameraPosition = camera->GetTransform().Position();
        cameraRotation = camera->GetTransform().Rotation();
        fov = camera->FieldOfView();
        nearClip = camera->NearClip();
        farClip = camera->FarClip();
    }
    const Matrix4 viewProjection =
        Projection(fov, static_cast<float>(width) / static_cast<float>(height), nearClip, farClip) *
        ViewMatrix(cameraPosition, cameraRotation);

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_gl->Lit);
    const GLint model = glGetUniformLocation(_gl->Lit, "uModel");
    const GLint inverseScale = glGetUniformLocation(_gl->Lit, "uInverseScale");
    const GLint color = glGetUniformLocation(_gl->Lit, "uColor");
    glUniformMatrix4fv(glGetUniformLocation(_gl->Lit, "uViewProjection"), 1, GL_FALSE, viewProjection.M.data());
    const Vector3 light = Vector3(-0.4f, -1.0f, 0.35f).Normalized();
    glUniform3f(glGetUniformLocation(_gl->Lit, "uLightDirection"), light.x, light.y, light.z);
    glUniform3f(glGetUniformLocation(_gl->Lit, "uCameraPosition"), cameraPosition.x, cameraPosition.y,
                cameraPosition.z);
    glUniform3f(glGetUniformLocation(_gl->Lit, "uFogColor"), kHorizon.x, kHorizon.y, kHorizon.z);

    int drawn = 0;
    for (Renderer* renderer : Renderer::ActiveRenderers()) {
        const Transform& t = renderer->GetTransform();
        const Vector3 scale = t.LossyScale();
        const Matrix4 m = ModelMatrix(t.Position(), t.Rotation(), scale);
        glUniformMatrix4fv(model, 1, GL_FALSE, m.M.data());
        auto inverse = [](float s) { return std::abs(s) > 1e-6f ? 1.0f / s : 0.0f; };
        glUniform3f(inverseScale, inverse(scale.x), inverse(scale.y), inverse(scale.z));
        const Color c = renderer->GetMaterial() ? renderer->GetMaterial()->Color() : Color::White();
        glUniform4f(color, c.r, c.g, c.b, c.a);
        // Voxel models are drawn as their capsule until the voxel meshes land.
        const MeshShape shape = renderer->Shape();
        const Mesh& mesh = shape == MeshShape::Sphere                                ? _gl->Sphere
                           : shape == MeshShape::Capsule || shape == MeshShape::Voxel ? _gl->Capsule
                                                                                      : _gl->Box;
        glBindVertexArray(mesh.Vao);
        glDrawArrays(GL_TRIANGLES, 0, mesh.Count);
        ++drawn;
    }
    _lastDrawCount = drawn;
}

}  // namespace engine

/*
 * Draws one frame in three stages: it gathers instances on the CPU, uploads them together, then
 * runs the shadow, sky and world passes over ranges of that upload. Instances are grouped by mesh,
 * texture and transparency so that a group costs one draw call, and two separate cullings decide
 * what the camera sees and what casts shadows. Model previews follow last, because they reuse the
 * same instance buffer, staging list and world program with other settings. The GL objects live in
 * Resources from the constructor to Shutdown, and both need the context current.
 */
#include "engine/window/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "GlMath.h"
#include "GlMeshes.h"
#include "GlShaders.h"
#include "GlTargets.h"
#include "GlTextures.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VoxelMesher.h"
#include "engine/ui/ModelPreview.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

using gl::DrawInstanced;
using gl::Instance;
using gl::Matrix4;
using gl::Mesh;

constexpr int kShadowSize = 2048;
constexpr float kShadowHalfWidth = 36.0f;  // metres either side of the camera's focus
constexpr float kShadowDepth = 120.0f;

// Travels to the world shader as a float in Params[1], so these numbers must agree with the
// shader.
enum Style : int { kVoxel = 0, kCourseBox = 1, kPlain = 2 };

float Linear(float c) { return c * c; }

void PutColor(float* out, Color c) {
    out[0] = Linear(c.r);
    out[1] = Linear(c.g);
    out[2] = Linear(c.b);
    out[3] = c.a;
}

// A course box's look from its material: the palette if the material sets it, else shades of its
// colour (walls a little darker than the top, a darker trim, lighter seams).
void BoxPalette(const Material* material, float* out) {
    const Color c = material ? material->Color() : Color::White();
    const MaterialPalette none;
    const MaterialPalette& set = material ? material->Palette() : none;
    // Alpha 0 marks a palette colour as not set. The fallback shades are worked out before
    // PutColor squares them: red 0.5 gives a body of 0.41, stored as about 0.168.
    auto pick = [](Color chosen, Color fallback) { return chosen.a > 0.0f ? chosen : fallback; };
    PutColor(out + 0, pick(set.Body, {c.r * 0.82f, c.g * 0.82f, c.b * 0.82f, 1}));
    PutColor(out + 4, pick(set.Limbs, {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, 1}));
    PutColor(out + 8, pick(set.Face, {c.r, c.g, c.b, 1}));
    PutColor(out + 12, pick(set.Pattern, {std::min(1.0f, c.r * 1.15f), std::min(1.0f, c.g * 1.15f),
                                          std::min(1.0f, c.b * 1.15f), 1}));
}

void SlotPalette(const Material* material, float* out) {
    const Material fallback;
    // Without a material the slots come from a default-built one. The target must hold four floats
    // per slot, and an instance's palette has room for four slots.
    const Material& m = material ? *material : fallback;
    for (int slot = 0; slot < Material::SlotCount; ++slot) {
        PutColor(out + slot * 4, m.Slot(static_cast<PaletteSlot>(slot)));
    }
}

Instance MakeInstance(const Matrix4& model, Vector3 scale, float alpha, int style, float glow) {
    // The zero fill leaves the palette black, so callers must write it afterwards; the last two
    // Params stay 0.
    Instance instance{};
    std::memcpy(instance.Model, model.M.data(), sizeof instance.Model);
    instance.Color[0] = instance.Color[1] = instance.Color[2] = 1.0f;
    instance.Color[3] = alpha;
    instance.Scale[0] = scale.x;
    instance.Scale[1] = scale.y;
    instance.Scale[2] = scale.z;
    instance.Params[0] = glow;
    instance.Params[1] = static_cast<float>(style);
    return instance;
}

const Vector3 kFallbackCamera{0.0f, 6.0f, -12.0f};

// The placement of each part of a voxel model drawn at `objectMatrix`, posed by `poses` when given
// (a character's rig); `place(part, matrix)` is called for every part in order.
template <class Place>
void PlaceVoxelParts(const VoxelModel& model, const std::vector<VoxelPartPose>* poses, const Matrix4& objectMatrix,
                     std::size_t partCount, Place place) {
    for (std::size_t part = 0; part < partCount; ++part) {
        Matrix4 partMatrix = Matrix4::Identity();
        // Parts beyond the end of the pose list keep their rest placement.
        if (poses && part < poses->size()) {
            const VoxelPartPose& pose = (*poses)[part];
            // Turns the pivot from voxel units into the model's own space, measured from the
            // model's origin.
            const Vector3 pivot = (model.Parts()[part].Pivot - model.Origin()) * model.VoxelSize();
            Matrix4 toPivot = Matrix4::Identity();
            toPivot.At(0, 3) = -pivot.x;
            toPivot.At(1, 3) = -pivot.y;
            toPivot.At(2, 3) = -pivot.z;
            // Read from right to left: the pivot moves to the origin, the part turns there, then
            // it goes back with the pose's shift added. With no shift, the pivot point itself
            // stays where it was.
            partMatrix = gl::ModelMatrix(pivot + pose.Shift, pose.Rotation, Vector3::One()) * toPivot;
        }
        place(part, objectMatrix * partMatrix);
    }
}

// A particle of a burst at `now` on its clock, as a small spinning plain cube.
Instance ParticleInstance(const ParticleBurst::Particle& p, float now, Vector3& at, float& size) {
    // The size and position also go back to the caller, which needs them for culling.
    size = ParticleBurst::SizeAt(p, now);
    const float age = now - p.BornAt;
    const Quaternion spin = Quaternion::Euler(age * p.Spin, age * p.Spin * 0.7f, 0.0f);
    at = ParticleBurst::PositionAt(p, now);
    Instance instance = MakeInstance(gl::ModelMatrix(at, spin, {size, size, size}), {size, size, size}, p.Color.a,
                                     kPlain, 0.8f);
    PutColor(instance.Palette, p.Color);
    return instance;
}

// The previews' shared picture: one colour texture with a depth buffer, drawn slot by slot.
struct PreviewAtlas {
    GLuint Framebuffer = 0;
    GLuint Color = 0;
    GLuint Depth = 0;
    // Stays set after a failure, so the attempt and its error message are not repeated in each
    // frame with previews.
    bool Failed = false;

    // Creates the picture on the first frame that has a preview; later calls just report whether
    // it exists.
    bool Ready() {
        if (Framebuffer != 0 || Failed) {
            return Framebuffer != 0;
        }
        const int size = ModelPreview::AtlasSize;
        glGenTextures(1, &Color);
        glBindTexture(GL_TEXTURE_2D, Color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The texture has a single level, and GL's default minifying filter expects mipmaps, so
        // without this line it would be incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &Depth);
        glBindRenderbuffer(GL_RENDERBUFFER, Depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size, size);
        glGenFramebuffers(1, &Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, Depth);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            Debug::LogError("renderer: the model previews' picture cannot be made on this GL; previews stay empty");
            // Release frees the partly made objects and zeroes their names, but does not touch
            // Failed.
            Release();
            Failed = true;
            return false;
        }
        // Links the UI's texture id for the previews to this GL texture, so UI quads using that id
        // can show the picture.
        gl::SetTargetTexture(ModelPreview::AtlasTexture(), Color);
        return true;
    }
    void Release() {
        if (Framebuffer != 0) {
            glDeleteFramebuffers(1, &Framebuffer);
        }
        if (Depth != 0) {
            glDeleteRenderbuffers(1, &Depth);
        }
        if (Color != 0) {
            glDeleteTextures(1, &Color);
        }
        Framebuffer = Color = Depth = 0;
        // The GL texture is gone now, so its link to the UI's id must go too.
        gl::ForgetTargetTextures();
    }
};

}  // namespace

// The GL objects together with lists kept between frames, which saves allocating them anew. World
// doubles as the live flag: 0 means shut down.
struct GlRenderer::Resources {
    GLuint World = 0;
    GLuint Shadow = 0;
    GLuint Sky = 0;
    GLuint SkyVao = 0;
    GLuint InstanceBuffer = 0;
    // Counted in bytes, as chosen by Render; it does not shrink.
    std::size_t InstanceCapacity = 0;
    GLuint ShadowFramebuffer = 0;
    GLuint ShadowTexture = 0;
    std::vector<Mesh> Meshes;  // 0 box, 1 sphere, 2 capsule, then voxel parts
    struct CachedModel {
        // The map is keyed by address, and a new model may get the address of a freed one. The
        // weak pointer tells them apart without keeping the model alive.
        std::weak_ptr<VoxelModel> Model;
        std::vector<int> Parts;  // mesh index per part
    };
    std::unordered_map<const VoxelModel*, CachedModel> Models;
    gl::TextureCache Textures;

    // This frame's draws, grouped by what one instanced call can share.
    struct GroupKey {
        int MeshIndex = 0;
        GLuint Texture = 0;
        bool Transparent = false;
        bool operator<(const GroupKey& o) const {
            // Transparent compares first and false sorts before true, so all opaque groups come
            // before the transparent ones. The world pass relies on this order to switch blending
            // on just once.
            return std::tie(Transparent, MeshIndex, Texture) < std::tie(o.Transparent, o.MeshIndex, o.Texture);
        }
    };
    std::map<GroupKey, std::vector<Instance>> Seen;
    // Keyed by mesh alone: the shadow pass binds no textures, so differently textured copies can
    // share a call.
    std::map<int, std::vector<Instance>> Casters;
    // Filled by Render and then again by DrawPreviews, so ranges into it hold until the next
    // refill and upload.
    std::vector<Instance> Staging;
    PreviewAtlas Previews;
    struct PreviewDraw {
        int Slot = 0;
        int MeshIndex = 0;
        std::pair<std::size_t, std::size_t> Range;
    };
    std::vector<PreviewDraw> PreviewDraws;

    // Returns one mesh index per part, meshing and uploading the model the first time it is seen.
    // Meshes may grow here, so a Mesh reference taken before the call must not be used after it;
    // indices stay good.
    std::vector<int>& MeshesOf(const std::shared_ptr<VoxelModel>& model) {
        CachedModel& cached = Models[model.get()];
        // A new entry has an empty weak pointer, which differs from the model as well, so first
        // use and a reused address take the same path.
        if (cached.Model.lock() != model) {
            for (int index : cached.Parts) {
                glDeleteBuffers(1, &Meshes[static_cast<std::size_t>(index)].Vbo);
                glDeleteVertexArrays(1, &Meshes[static_cast<std::size_t>(index)].Vao);
                // The emptied place stays in the list, because removing it would shift the indices
                // other models hold. Its zero names are ignored when Shutdown deletes them again.
                Meshes[static_cast<std::size_t>(index)] = Mesh{};
            }
            cached.Parts.clear();
            cached.Model = model;
            for (std::size_t part = 0; part < model->Parts().size(); ++part) {
                cached.Parts.push_back(static_cast<int>(Meshes.size()));
                Meshes.push_back(gl::UploadMesh(VoxelMesher::Mesh(*model, part).Vertices, InstanceBuffer));
            }
        }
        return cached.Parts;
    }
};

GlRenderer::GlRenderer(Window& window) : _window(window), _gl(std::make_unique<Resources>()) {
    _gl->World = gl::LinkProgram(gl::kWorldVertex, gl::kWorldFragment);
    _gl->Shadow = gl::LinkProgram(gl::kShadowVertex, gl::kShadowFragment);
    _gl->Sky = gl::LinkProgram(gl::kSkyVertex, gl::kSkyFragment);
    // The core profile needs a vertex array bound even for the sky, which has no vertex
    // attributes.
    glGenVertexArrays(1, &_gl->SkyVao);
    glGenBuffers(1, &_gl->InstanceBuffer);
    // The push order fixes the indices 0 box, 1 sphere, 2 capsule that the drawing code uses as
    // plain numbers. The instance buffer must exist before this, since UploadMesh binds it.
    _gl->Meshes.push_back(gl::UploadMesh(gl::BoxVertices(), _gl->InstanceBuffer));
    _gl->Meshes.push_back(gl::UploadMesh(gl::RoundVertices(0.0f), _gl->InstanceBuffer));
    _gl->Meshes.push_back(gl::UploadMesh(gl::RoundVertices(0.5f), _gl->InstanceBuffer));

    glGenTextures(1, &_gl->ShadowTexture);
    glBindTexture(GL_TEXTURE_2D, _gl->ShadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Lookups return the result of a depth comparison instead of the depth, and with linear
    // filtering that result can be smoothed between neighbouring texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_gl->ShadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _gl->ShadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _gl->ShadowTexture, 0);
    // The framebuffer has depth but no colour, so drawing and reading of colour are switched off;
    // GL 3.3 may otherwise report it as incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Debug::LogError("renderer: the shadow map cannot be made on this GL; drawing without shadows");
        glDeleteFramebuffers(1, &_gl->ShadowFramebuffer);
        // Zero is what Render tests to skip the shadow pass.
        _gl->ShadowFramebuffer = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlRenderer::~GlRenderer() { Shutdown(); }

void GlRenderer::Shutdown() {
    // The destructor calls this again after an explicit Shutdown; the zeroed World makes the
    // second call do nothing.
    if (!_gl || _gl->World == 0) {
        return;
    }
    for (Mesh& mesh : _gl->Meshes) {
        glDeleteBuffers(1, &mesh.Vbo);
        glDeleteVertexArrays(1, &mesh.Vao);
    }
    _gl->Previews.Release();
    _gl->Meshes.clear();
    _gl->Models.clear();
    _gl->Textures.Clear();
    glDeleteBuffers(1, &_gl->InstanceBuffer);
    glDeleteVertexArrays(1, &_gl->SkyVao);
    if (_gl->ShadowFramebuffer != 0) {
        glDeleteFramebuffers(1, &_gl->ShadowFramebuffer);
    }
    glDeleteTextures(1, &_gl->ShadowTexture);
    glDeleteProgram(_gl->World);
    glDeleteProgram(_gl->Shadow);
    glDeleteProgram(_gl->Sky);
    _gl->World = 0;
}

void GlRenderer::Render() {
    if (_gl->World == 0) {
        return;
    }
    // This local has the same name as the namespace, yet gl::Projection still works, because a
    // name before :: is looked up among namespaces and types, not variables.
    Resources& gl = *_gl;
    const auto prepareStart = std::chrono::steady_clock::now();
    // A window of zero size would otherwise make the aspect ratio a division by zero.
    const int width = std::max(1, _window.Width());
    const int height = std::max(1, _window.Height());
    const float aspect = static_cast<float>(width) / static_cast<float>(height);

    // The view.
    Vector3 cameraPosition = kFallbackCamera;
    Quaternion cameraRotation = Quaternion::LookRotation(Vector3::Zero() - kFallbackCamera);
    float fov = 60.0f, nearClip = 0.3f, farClip = 1000.0f;
    if (Camera* camera = Camera::Main()) {
        cameraPosition = camera->GetTransform().Position();
        cameraRotation = camera->GetTransform().Rotation();
        fov = camera->FieldOfView();
        nearClip = camera->NearClip();
        farClip = camera->FarClip();
    }
    const Matrix4 viewProjection =
        gl::Projection(fov, aspect, nearClip, farClip) * gl::ViewMatrix(cameraPosition, cameraRotation);
    const gl::Frustum view(viewProjection);

    // The light: an orthographic box around what the camera looks at, moved in whole shadow texels.
    const SceneLightingValues lighting = SceneLighting::Current() ? SceneLighting::Current()->Values()
                                                                  : SceneLightingValues{};
    const Vector3 sun = SceneLighting::SunDirection(lighting);
    // Near the vertical, the light's direction and world up are almost parallel and leave the
    // sideways axis undefined, so forward serves as the up hint there.
    const Quaternion lightRotation = Quaternion::LookRotation(sun, std::abs(sun.y) > 0.99f ? Vector3::Forward()
                                                                                            : Vector3::Up());
    // Built at the world origin, not at the camera, so its axes give a texel grid that stays put
    // in the world while the camera moves.
    const Matrix4 lightView = gl::ViewMatrix(Vector3::Zero(), lightRotation);
    const Vector3 forward = cameraRotation * Vector3::Forward();
    // The focus lies 36 * 0.6 = 21.6 metres ahead on the level, so most of the shadow box covers
    // ground in front of the camera and pitching does not move it.
    const Vector3 focus = cameraPosition + Vector3(forward.x, 0.0f, forward.z).Normalized() * (kShadowHalfWidth * 0.6f);
    Vector3 centre = lightView.TransformPoint(focus);
    // A texel is 72 / 2048, about 0.035 metres. A centre at x 1.0 is 28.4 texels out and snaps
    // down to 28, which is 0.984. Depth is not snapped, as it does not move texel edges.
    const float texel = 2.0f * kShadowHalfWidth / static_cast<float>(kShadowSize);
    centre.x = std::floor(centre.x / texel) * texel;
    centre.y = std::floor(centre.y / texel) * texel;
    Matrix4 shift = Matrix4::Identity();
    shift.At(0, 3) = -centre.x;
    shift.At(1, 3) = -centre.y;
    shift.At(2, 3) = -centre.z;
    // World points turn into light space first, are centred on the snapped focus next, and are
    // scaled into the clip cube last.
    const Matrix4 lightViewProjection = gl::Orthographic(kShadowHalfWidth, kShadowDepth) * shift * lightView;
    const gl::Frustum lightBox(lightViewProjection);

    // Gather what to draw.
    for (auto& [key, list] : gl.Seen) {
        list.clear();
    }
    for (auto& [key, list] : gl.Casters) {
        list.clear();
    }
    int drawn = 0;
    // Tests each instance against the camera's view and the light's box separately, so an object
    // behind the camera can still throw a shadow into the picture. One instance may land in both
    // lists.
    auto submit = [&](int meshIndex, GLuint texture, const Instance& instance, Vector3 centreAt, float radius,
                      bool castsShadow) {
        // Alpha from 0.99 up counts as opaque; anything lower is blended and casts no shadow.
        const bool transparent = instance.Color[3] < 0.99f;
        if (view.SphereVisible(centreAt, radius)) {
            gl.Seen[{meshIndex, texture, transparent}].push_back(instance);
            ++drawn;
        }
        if (castsShadow && !transparent && lightBox.SphereVisible(centreAt, radius)) {
            gl.Casters[meshIndex].push_back(instance);
        }
    };
    for (Renderer* renderer : Renderer::ActiveRenderers()) {
        const Transform& t = renderer->GetTransform();
        const Vector3 scale = t.LossyScale();
        // The largest axis scales the bounding radius, so the sphere holds for uneven scales; abs
        // covers mirrored, negative ones.
        const float maxScale = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        const Matrix4 objectMatrix = gl::ModelMatrix(t.Position(), t.Rotation(), scale);
        const Material* material = renderer->GetMaterial().get();
        const float alpha = material ? material->Color().a : 1.0f;
        const float glow = material ? std::clamp(material->Glow(), 0.0f, 1.0f) : 0.0f;
        if (renderer->IsPlaceholder()) {
            Instance instance = MakeInstance(objectMatrix, scale, 1.0f, kPlain, 0.35f);
            PutColor(instance.Palette, {1.0f, 0.0f, 1.0f, 1.0f});
            submit(0, 0, instance, t.Position(), gl.Meshes[0].Radius * maxScale, true);
            continue;
        }
        GLuint texture = 0;
        bool missingTexture = false;
        if (material && material->HasTexture()) {
            texture = gl.Textures.Get(material->Texture());
            // A texture of 0 after a lookup means it could not be had; a material without a
            // texture does not reach this line.
            missingTexture = texture == 0;
        }
        const std::shared_ptr<VoxelModel>& model = renderer->Model();
        if (renderer->Shape() == MeshShape::Voxel && model) {
            const std::vector<int>& parts = gl.MeshesOf(model);
            const auto* character = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
            // Other renderers with a voxel model pass no poses, so their parts stay at rest.
            const std::vector<VoxelPartPose>* poses = character ? &character->PartPoses() : nullptr;
            PlaceVoxelParts(*model, poses, objectMatrix, parts.size(), [&](std::size_t part, const Matrix4& placed) {
                Instance instance = MakeInstance(placed, scale, alpha, kVoxel, glow);
                SlotPalette(material, instance.Palette);
                // Voxel parts are submitted with texture 0 in any case; the missing texture shows
                // as magenta in the first palette slot.
                if (missingTexture) {
                    PutColor(instance.Palette, {1.0f, 0.0f, 1.0f, 1.0f});
                }
                const Mesh& mesh = gl.Meshes[static_cast<std::size_t>(parts[part])];
                // The sphere sits at the object's position although posing can carry a part away
                // from its rest place; the extra 0.5 leaves room for that.
                submit(parts[part], 0, instance, t.Position(), mesh.Radius * maxScale + 0.5f, true);
            });
            continue;
        }
        // Whatever is neither sphere nor box is drawn as a capsule, including a Voxel shape that
        // has no model.
        const int meshIndex = renderer->Shape() == MeshShape::Sphere    ? 1
                              : renderer->Shape() == MeshShape::Box      ? 0
                                                                          : 2;
        Instance instance = MakeInstance(objectMatrix, scale, alpha, meshIndex == 0 ? kCourseBox : kPlain, glow);
        if (meshIndex == 0) {
            BoxPalette(material, instance.Palette);
        } else {
            PutColor(instance.Palette, material ? material->Color() : Color::White());
        }
        if (missingTexture) {
            // Plain style replaces the course-box look, so the first palette colour set below is
            // the one that counts.
            instance.Params[1] = kPlain;
            PutColor(instance.Palette, {1.0f, 0.0f, 1.0f, 1.0f});
        }
        submit(meshIndex, texture, instance, t.Position(), gl.Meshes[static_cast<std::size_t>(meshIndex)].Radius * maxScale,
               true);
    }
    const float now = Time::GetTime();
    for (const ParticleBurst::Particle& p : ParticleBurst::Alive(now)) {
        Vector3 at;
        float size = 0.0f;
        const Instance instance = ParticleInstance(p, now, at, size);
        // A cube's corner lies 0.866 of its edge from the middle, so the full size is a sufficient
        // radius. Particles cast no shadows.
        submit(0, 0, instance, at, size, false);
    }
    _lastDrawCount = drawn;

    // One upload of every instance, shadow casters first.
    gl.Staging.clear();
    // Each range is a first index and a count into Staging. With 3 box casters followed by 5
    // visible spheres, the ranges are {0, 3} and {3, 5}.
    std::vector<std::pair<int, std::pair<std::size_t, std::size_t>>> casterRanges;
    for (const auto& [meshIndex, list] : gl.Casters) {
        if (!list.empty()) {
            casterRanges.push_back({meshIndex, {gl.Staging.size(), list.size()}});
            gl.Staging.insert(gl.Staging.end(), list.begin(), list.end());
        }
    }
    std::vector<std::pair<Resources::GroupKey, std::pair<std::size_t, std::size_t>>> seenRanges;
    for (const auto& [key, list] : gl.Seen) {
        if (!list.empty()) {
            seenRanges.push_back({key, {gl.Staging.size(), list.size()}});
            gl.Staging.insert(gl.Staging.end(), list.begin(), list.end());
        }
    }
    _lastPrepareMicroseconds = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - prepareStart).count();
    glBindBuffer(GL_ARRAY_BUFFER, gl.InstanceBuffer);
    // Counting at least one instance keeps the buffer from being given zero bytes in an empty
    // scene.
    const std::size_t bytes = std::max<std::size_t>(1, gl.Staging.size()) * sizeof(Instance);
    if (bytes > gl.InstanceCapacity) {
        // Growing to at least double avoids a new size for each object added: room for 1000
        // instances becomes 2000 when 1001 are needed.
        gl.InstanceCapacity = std::max(bytes, gl.InstanceCapacity * 2);
    }
    // Orphan last frame's storage so the driver need not wait for it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gl.InstanceCapacity), nullptr, GL_STREAM_DRAW);
    if (!gl.Staging.empty()) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(gl.Staging.size() * sizeof(Instance)),
                        gl.Staging.data());
    }
    int calls = 0;

    // Shadow pass.
    if (gl.ShadowFramebuffer != 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, gl.ShadowFramebuffer);
        glViewport(0, 0, kShadowSize, kShadowSize);
        glEnable(GL_DEPTH_TEST);
        // Clearing depth obeys the depth mask, so writing must be on before glClear.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depths slightly away from the light, so lit surfaces do not shadow
        // themselves through rounding.
        glPolygonOffset(1.5f, 2.0f);
        glUseProgram(gl.Shadow);
        glUniformMatrix4fv(glGetUniformLocation(gl.Shadow, "uLightViewProjection"), 1, GL_FALSE,
                           lightViewProjection.M.data());
        for (const auto& [meshIndex, range] : casterRanges) {
            DrawInstanced(gl.Meshes[static_cast<std::size_t>(meshIndex)], gl.InstanceBuffer, range);
            ++calls;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // Sky.
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // With the depth test off nothing is written to depth either, so the sky fills the background
    // and the world then draws over it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    auto linear = [](Color c) { return Vector3(Linear(c.r), Linear(c.g), Linear(c.b)); };
    const Vector3 zenith = linear(lighting.Zenith), horizon = linear(lighting.Horizon), ground = linear(lighting.Ground);
    const Vector3 sunColor = linear(lighting.SunColor) * lighting.SunIntensity;
    glUseProgram(gl.Sky);
    // The half angle in radians is fov * pi / 360: 60 degrees gives tan 30 = 0.577, and at 16:9 a
    // half width of 1.026. The sky shader gets these with the camera's axes to find a direction
    // for each pixel.
    const float halfHeight = std::tan(fov * 3.14159265f / 360.0f);
    const Vector3 right = cameraRotation * Vector3::Right(), up = cameraRotation * Vector3::Up();
    auto set3 = [](GLuint program, const char* name, Vector3 v) {
        glUniform3f(glGetUniformLocation(program, name), v.x, v.y, v.z);
    };
    set3(gl.Sky, "uRight", right);
    set3(gl.Sky, "uUp", up);
    set3(gl.Sky, "uForward", forward);
    glUniform2f(glGetUniformLocation(gl.Sky, "uHalfExtent"), halfHeight * aspect, halfHeight);
    set3(gl.Sky, "uZenith", zenith);
    set3(gl.Sky, "uHorizon", horizon);
    set3(gl.Sky, "uGround", ground);
    set3(gl.Sky, "uSunDirection", sun);
    set3(gl.Sky, "uSunColor", sunColor);
    glBindVertexArray(gl.SkyVao);
    // Three vertices without any attribute data; the vertex shader has to place them itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++calls;

    // The world.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(gl.World);
    glUniformMatrix4fv(glGetUniformLocation(gl.World, "uViewProjection"), 1, GL_FALSE, viewProjection.M.data());
    // Without a shadow map the shader gets an all-zero matrix. The temporary lives until the end
    // of the call, which is long enough because GL copies the values.
    glUniformMatrix4fv(glGetUniformLocation(gl.World, "uLightViewProjection"), 1, GL_FALSE,
                       gl.ShadowFramebuffer != 0 ? lightViewProjection.M.data() : Matrix4().M.data());
    glUniform1f(glGetUniformLocation(gl.World, "uShadowTexel"), 1.0f / static_cast<float>(kShadowSize));
    set3(gl.World, "uSunDirection", sun);
    set3(gl.World, "uSunColor", sunColor);
    set3(gl.World, "uZenith", zenith);
    set3(gl.World, "uHorizon", horizon);
    set3(gl.World, "uGround", ground);
    glUniform1f(glGetUniformLocation(gl.World, "uAmbient"), lighting.Ambient);
    set3(gl.World, "uCameraPosition", cameraPosition);
    glUniform1f(glGetUniformLocation(gl.World, "uFogStart"), lighting.FogStart);
    glUniform1f(glGetUniformLocation(gl.World, "uFogDensity"), lighting.FogDensity);
    // The shadow map and the colour texture need units of their own, because GL refuses a draw in
    // which samplers of different types share one.
    glUniform1i(glGetUniformLocation(gl.World, "uShadowMap"), 0);
    glUniform1i(glGetUniformLocation(gl.World, "uTexture"), 1);
    // DrawPreviews turns this and the fog off on the same program, and uniforms keep their values,
    // so both must be set again each frame.
    glUniform1i(glGetUniformLocation(gl.World, "uShadows"), 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gl.ShadowTexture);
    const GLint hasTexture = glGetUniformLocation(gl.World, "uHasTexture");
    bool blending = false;
    for (const auto& [key, range] : seenRanges) {
        if (key.Transparent && !blending) {
            glEnable(GL_BLEND);
            // Blended instances still test against the depth of opaque ones but write none, so
            // they do not hide blended ones drawn after them.
            glDepthMask(GL_FALSE);
            blending = true;
        }
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, key.Texture);
        glUniform1i(hasTexture, key.Texture != 0 ? 1 : 0);
        DrawInstanced(gl.Meshes[static_cast<std::size_t>(key.MeshIndex)], gl.InstanceBuffer, range);
        ++calls;
    }
    // Undone here because the next clear would otherwise leave the depth buffer untouched.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    // Stored before the previews, so their draw calls are not in the count.
    _lastDrawCalls = calls;
    DrawPreviews(lighting);
    // The previews leave a slot-sized viewport behind; this gives the whole window back to what
    // draws next.
    glViewport(0, 0, width, height);
}

void GlRenderer::DrawPreviews(const SceneLightingValues& lighting) {
    Resources& gl = *_gl;
    _lastPreviewCount = 0;
    const std::vector<ModelPreview*>& previews = ModelPreview::Active();
    // The order of the tests matters: the picture is not created as long as no preview is active.
    if (previews.empty() || !gl.Previews.Ready()) {
        return;
    }
    // Every preview's instances in one upload: its stand, its posed parts, its burst.
    gl.Staging.clear();
    gl.PreviewDraws.clear();
    // Joins an instance to the last draw when slot and mesh match, which works because instances
    // are appended in the same order. Thirty particles in a row become one draw with a count of
    // 30.
    auto add = [&](int slot, int meshIndex, const Instance& instance) {
        if (!gl.PreviewDraws.empty() && gl.PreviewDraws.back().Slot == slot &&
            gl.PreviewDraws.back().MeshIndex == meshIndex) {
            ++gl.PreviewDraws.back().Range.second;
        } else {
            gl.PreviewDraws.push_back({slot, meshIndex, {gl.Staging.size(), 1}});
        }
        gl.Staging.push_back(instance);
    };
    for (ModelPreview* preview : previews) {
        const int slot = preview->Slot();
        const std::shared_ptr<VoxelModel>& model = preview->Model();
        // The sphere mesh flattened to 1.5 wide and 0.12 high; centred at y -0.06, its top touches
        // y 0, the height of the model's origin.
        Instance stand = MakeInstance(gl::ModelMatrix({0.0f, -0.06f, 0.0f}, Quaternion::Identity(), {1.5f, 0.12f, 1.5f}),
                                      {1.5f, 0.12f, 1.5f}, 1.0f, kPlain, 0.0f);
        PutColor(stand.Palette, {0.86f, 0.89f, 0.94f, 1.0f});
        add(slot, 1, stand);
        // A preview without a model still shows its stand, background and particles.
        if (model) {
            const std::vector<int>& parts = gl.MeshesOf(model);
            const Material* material = preview->GetMaterial().get();
            const Matrix4 turned = gl::ModelMatrix(Vector3::Zero(), Quaternion::Euler(0.0f, preview->Yaw(), 0.0f),
                                                   Vector3::One());
            PlaceVoxelParts(*model, &preview->PartPoses(), turned, parts.size(),
                            [&](std::size_t part, const Matrix4& placed) {
                                Instance instance = MakeInstance(placed, Vector3::One(), 1.0f, kVoxel,
                                                                 material ? std::clamp(material->Glow(), 0.0f, 1.0f) : 0.0f);
                                SlotPalette(material, instance.Palette);
                                add(slot, parts[part], instance);
                            });
        }
        for (const ParticleBurst::Particle& p : preview->Particles()) {
            Vector3 at;
            float size = 0.0f;
            // Particles run on the preview's own clock, not the game time Render uses.
            add(slot, 0, ParticleInstance(p, preview->Clock(), at, size));
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, gl.InstanceBuffer);
    // Replaces the storage that the main passes used, so this must come after their draws. It may
    // exceed InstanceCapacity, which stays as it was because Render allocates afresh each frame.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::max(gl.InstanceCapacity, gl.Staging.size() * sizeof(Instance))),
                 nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(gl.Staging.size() * sizeof(Instance)), gl.Staging.data());

    // One view for every preview: a little above the figure's middle, looking slightly down, with
    // the figure (about 2 m with its stand) filling most of the height. The picture is drawn upside
    // down, so the UI reads it top row first like any image.
    const float fov = 30.0f;
    const Vector3 target{0.0f, 0.98f, 0.0f};
    // Chosen so that 1.38 metres fit above and below the target: 1.38 / tan 15 degrees is about
    // 5.15 metres, and the far plane then lies at about 15.5.
    const float distance = 1.38f / std::tan(fov * 0.5f * 3.14159265f / 180.0f);
    const Quaternion view = Quaternion::Euler(10.0f, 0.0f, 0.0f);
    const Vector3 eye = target - (view * Vector3::Forward()) * distance;
    Matrix4 flip = Matrix4::Identity();
    // Negating clip y turns the picture over and reverses triangle winding; that does no harm here
    // because Render has left face culling off.
    flip.At(1, 1) = -1.0f;
    const Matrix4 viewProjection = flip * gl::Projection(fov, 1.0f, 0.5f, distance * 3.0f) * gl::ViewMatrix(eye, view);
    // The scene's colours, with the light from over the viewer's left shoulder.
    auto linear = [](Color c) { return Vector3(Linear(c.r), Linear(c.g), Linear(c.b)); };
    // Turned with the view, so the light keeps its angle to the viewer whatever the scene's sun
    // does.
    const Vector3 sun = (view * Vector3(0.45f, -0.55f, 0.7f)).Normalized();
    glBindFramebuffer(GL_FRAMEBUFFER, gl.Previews.Framebuffer);
    glUseProgram(gl.World);
    auto set3 = [&](const char* name, Vector3 v) { glUniform3f(glGetUniformLocation(gl.World, name), v.x, v.y, v.z); };
    glUniformMatrix4fv(glGetUniformLocation(gl.World, "uViewProjection"), 1, GL_FALSE, viewProjection.M.data());
    set3("uSunDirection", sun);
    set3("uSunColor", linear(lighting.SunColor) * lighting.SunIntensity);
    set3("uZenith", linear(lighting.Zenith));
    set3("uHorizon", linear(lighting.Horizon));
    set3("uGround", linear(lighting.Ground));
    // At least 0.9, so a dark scene does not make the figures hard to see.
    glUniform1f(glGetUniformLocation(gl.World, "uAmbient"), std::max(lighting.Ambient, 0.9f));
    set3("uCameraPosition", eye);
    glUniform1f(glGetUniformLocation(gl.World, "uFogDensity"), 0.0f);
    glUniform1i(glGetUniformLocation(gl.World, "uShadows"), 0);
    glUniform1i(glGetUniformLocation(gl.World, "uHasTexture"), 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // glClear ignores the viewport but obeys the scissor; without it, clearing one slot would wipe
    // the others.
    glEnable(GL_SCISSOR_TEST);
    int slotDrawn = -1;
    for (const Resources::PreviewDraw& draw : gl.PreviewDraws) {
        // Draws of one preview lie next to each other, so a change of slot means a new picture
        // begins: find its preview, move to its square and clear it once.
        if (draw.Slot != slotDrawn) {
            const ModelPreview* preview = nullptr;
            for (const ModelPreview* candidate : previews) {
                preview = candidate->Slot() == draw.Slot ? candidate : preview;
            }
            // Slots fill rows from the left: with 4 per row, slot 6 is column 2 of row 1, each
            // multiplied by the slot size.
            const int x = (draw.Slot % ModelPreview::SlotsPerRow) * ModelPreview::SlotSize;
            const int y = (draw.Slot / ModelPreview::SlotsPerRow) * ModelPreview::SlotSize;
            glViewport(x, y, ModelPreview::SlotSize, ModelPreview::SlotSize);
            glScissor(x, y, ModelPreview::SlotSize, ModelPreview::SlotSize);
            const Color back = preview != nullptr ? preview->Background() : Color::Clear();
            glClearColor(back.r, back.g, back.b, back.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            slotDrawn = draw.Slot;
            ++_lastPreviewCount;
        }
        DrawInstanced(gl.Meshes[static_cast<std::size_t>(draw.MeshIndex)], gl.InstanceBuffer, draw.Range);
    }
    // Left on, the scissor would confine the next frame's clear and sky to the last slot's square.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
}

}  // namespace engine

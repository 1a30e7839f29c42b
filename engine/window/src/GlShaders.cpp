/*
 * Compiles and links pairs of GLSL 3.30 sources into OpenGL programs, and holds the sources for
 * drawing lit instanced geometry, a shadow depth pass and a sky background. Faults in a stage or a
 * link go to the log and do not stop the sequence. The depth pass projects geometry with the
 * light's matrix, and the world fragment stage projects each point with a uniform of the same name
 * to look up that depth. Sky and world share the names of their sun, zenith, horizon and ground
 * uniforms, so fog can fade geometry into the horizon colour.
 */
#include "GlShaders.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/core/Debug.h"

namespace engine::gl {
namespace {

// Logs GL's own message when a shader did not compile or a program did not link.
void ReportFault(GLuint object, GLenum status, void (*getIv)(GLuint, GLenum, GLint*),
                 void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*), const char* what) {
    // Starting at 0 means a query that writes nothing, for example on an invalid object, is still
    // reported as a fault.
    GLint ok = 0;
    getIv(object, status, &ok);
    if (ok == 0) {
        // Zero-filled so the text stays terminated even if GL writes nothing; messages beyond 1023
        // characters are cut off.
        char log[1024] = {};
        getLog(object, sizeof log, nullptr, log);
        Debug::LogError(std::string("renderer: ") + what + ": " + log);
    }
}

// Returns the shader object even when compilation failed, so the caller must always release it.
// Needs a current GL context.
GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    // The null length array tells GL that the source is null-terminated.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    ReportFault(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "shader does not compile");
    return shader;
}

}  // namespace

// The caller owns the returned program, and gets its id even after a failure, so only the log
// tells the two apart. A stage that did not compile also makes the link fail, which gives a second
// log entry.
unsigned LinkProgram(const char* vertex, const char* fragment) {
    GLuint program = glCreateProgram();
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them once the program that
    // holds them is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    ReportFault(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "shaders do not link");
    return program;
}

const char* const kWorldVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in float aSlot;
layout(location = 4) in float aOcclusion;
layout(location = 5) in mat4 iModel;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iPalette0;
layout(location = 11) in vec4 iPalette1;
layout(location = 12) in vec4 iPalette2;
layout(location = 13) in vec4 iPalette3;
layout(location = 14) in vec3 iScale;
layout(location = 15) in vec4 iParams;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
out vec3 vLocalNormal;
out vec3 vBase;
out float vOcclusion;
flat out vec4 vColor;
flat out vec3 vScale;
flat out vec4 vParams;
flat out vec3 vTrim;
flat out vec3 vTop;
flat out vec3 vSeam;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vec3 inverseScale = vec3(1.0) / max(abs(iScale), vec3(1e-5)) * sign(iScale + vec3(1e-9));
    vNormal = mat3(iModel) * (aNormal * inverseScale * inverseScale);
    vLocal = aPosition;
    vLocalNormal = aNormal;
    vec3 base = aColor;
    if (aSlot > -0.5) {
        int slot = int(aSlot + 0.5);
        base = slot == 0 ? iPalette0.rgb : slot == 1 ? iPalette1.rgb : slot == 2 ? iPalette2.rgb : iPalette3.rgb;
    }
    vBase = iParams.y > 0.5 ? iPalette0.rgb : base;
    vOcclusion = aOcclusion;
    vColor = iColor;
    vScale = iScale;
    vParams = iParams;
    vTrim = iPalette1.rgb;
    vTop = iPalette2.rgb;
    vSeam = iPalette3.rgb;
    gl_Position = uViewProjection * world;
})";

// The box branch expects a local cube from -0.5 to 0.5; scaling makes trim and tiles keep their
// world size, with trim 0.14 units wide and written last so it covers seams and top. Shadow
// averages nine depth comparisons, after shifting the point 0.04 to 0.12 units along its normal,
// more at grazing light, to limit self-shadowing. Points outside the map count as lit, and the
// fade over its outer twelfth hides that border. vParams.x adds glow unaffected by light, and the
// final square root approximates gamma encoding.
const char* const kWorldFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec3 vLocal;
in vec3 vLocalNormal;
in vec3 vBase;
in float vOcclusion;
flat in vec4 vColor;
flat in vec3 vScale;
flat in vec4 vParams;
flat in vec3 vTrim;
flat in vec3 vTop;
flat in vec3 vSeam;
uniform sampler2DShadow uShadowMap;
uniform mat4 uLightViewProjection;
uniform float uShadowTexel;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform float uAmbient;
uniform vec3 uCameraPosition;
uniform float uFogStart;
uniform float uFogDensity;
uniform sampler2D uTexture;
uniform int uHasTexture;
uniform int uShadows;
out vec4 fragColor;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

float Shadow(vec3 world, vec3 n, float facing) {
    vec3 offset = world + n * (0.04 + 0.08 * (1.0 - facing));
    vec4 p = uLightViewProjection * vec4(offset, 1.0);
    vec3 uvw = p.xyz * 0.5 + 0.5;
    if (uvw.x <= 0.0 || uvw.x >= 1.0 || uvw.y <= 0.0 || uvw.y >= 1.0 || uvw.z >= 1.0) {
        return 1.0;
    }
    uvw.z -= 0.0006;
    float lit = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            lit += texture(uShadowMap, uvw + vec3(vec2(x, y) * uShadowTexel, 0.0));
        }
    }
    // Fade out towards the edge of the shadowed area instead of ending in a line.
    vec2 edge = min(uvw.xy, 1.0 - uvw.xy);
    float fade = clamp(min(edge.x, edge.y) * 12.0, 0.0, 1.0);
    return mix(1.0, lit / 9.0, fade);
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 base = vBase;
    vec2 face = vec2(0.0);
    if (vParams.y > 0.5 && vParams.y < 1.5) {
        // A course box: walls, a lighter top, trim along every edge and tile seams every metre.
        vec3 an = abs(vLocalNormal);
        vec3 inside = (0.5 - abs(vLocal)) * abs(vScale);
        float edge;
        bool top = false;
        if (an.y > an.x && an.y > an.z) {
            edge = min(inside.x, inside.z);
            face = (vLocal.xz + 0.5) * abs(vScale.xz);
            top = vLocalNormal.y > 0.0;
        } else if (an.x > an.z) {
            edge = min(inside.y, inside.z);
            face = (vLocal.zy + 0.5) * abs(vScale.zy);
        } else {
            edge = min(inside.x, inside.y);
            face = (vLocal.xy + 0.5) * abs(vScale.xy);
        }
        if (top) {
            base = vTop;
        }
        vec2 tile = floor(face);
        base *= 0.94 + 0.1 * Hash(tile + floor(vScale.xz * 7.0));
        vec2 seam = abs(fract(face) - 0.5);
        if (max(seam.x, seam.y) > 0.47) {
            base = mix(base, vSeam, 0.5);
        }
        if (edge < 0.14) {
            base = vTrim;
        }
    }
    if (uHasTexture != 0) {
        base *= texture(uTexture, face * 0.5).rgb;
    }
    base *= vColor.rgb;
    float facing = max(dot(n, -uSunDirection), 0.0);
    float shadow = facing > 0.0 ? (uShadows != 0 ? Shadow(vWorld, n, facing) : 1.0) : 0.0;
    vec3 sky = mix(uGround, uZenith, n.y * 0.5 + 0.5);
    vec3 ambient = sky * uAmbient * 0.6 * vOcclusion;
    vec3 lit = base * (ambient + uSunColor * facing * shadow * mix(0.75, 1.0, vOcclusion)) + base * vParams.x;
    float distance = length(vWorld - uCameraPosition);
    float fog = 1.0 - exp(-max(distance - uFogStart, 0.0) * uFogDensity);
    vec3 color = mix(lit, uHorizon, clamp(fog, 0.0, 1.0));
    fragColor = vec4(sqrt(max(color, vec3(0.0))), vColor.a);
})";

// Attribute locations 0 and 5 match the world vertex shader, so the same vertex setup can feed
// both passes.
const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 5) in mat4 iModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * (iModel * vec4(aPosition, 1.0)); })";

// Empty because the depth value is written without any fragment output.
const char* const kShadowFragment = R"(#version 330 core
void main() {})";

// Needs no vertex buffer: vertex ids 0, 1 and 2 give corners (-1,-1), (3,-1) and (-1,3), one
// triangle that covers the screen. Depth lands on the far plane at 1.0, so a strict less-than test
// against a buffer cleared to 1.0 would reject it.
const char* const kSkyVertex = R"(#version 330 core
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
uniform vec2 uHalfExtent;
out vec3 vDirection;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vDirection = uForward + corner.x * uHalfExtent.x * uRight + corner.y * uHalfExtent.y * uUp;
    gl_Position = vec4(corner, 1.0, 1.0);
})";

// Upwards, the blend eases out: d.y of 0.25 gives t = 0.5 and is already 75% zenith. Downwards,
// the ground colour is complete at d.y = -1/3. The sun is a tight disc from the power of 1200 plus
// a wide, faint halo from the power of 24.
const char* const kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec3 d = normalize(vDirection);
    vec3 color;
    if (d.y >= 0.0) {
        // Most of the visible sky is within 30° of the horizon: reach the zenith's colour early.
        float t = clamp(d.y / 0.5, 0.0, 1.0);
        color = mix(uHorizon, uZenith, 1.0 - (1.0 - t) * (1.0 - t));
    } else {
        color = mix(uHorizon, uGround, pow(min(-d.y * 3.0, 1.0), 0.6));
    }
    float sun = max(dot(d, -uSunDirection), 0.0);
    color += uSunColor * (pow(sun, 1200.0) * 4.0 + pow(sun, 24.0) * 0.22);
    fragColor = vec4(sqrt(max(color, vec3(0.0))), 1.0);
})";

}  // namespace engine::gl

/*
 * Holds the GLSL text of three programs: instanced meshes, world-space effects and the UI. Vertex
 * and fragment stages are paired through their v_ variables, so a name or type changed in one must
 * change in the other. The mesh and effect fragment shaders begin with the shared fog block, and
 * their vertex shaders supply the depth it needs. None of the strings has a #version line, so the
 * code that compiles them must put one first, followed by any defines.
 */
#include "platform/render/GlShaders.h"

namespace Platform::GlShaders {

// Fog by depth in front of the camera: 0 off, 1 linear, 2 exponential, 3 exponential squared.
#define BRAKKA_FOG_GLSL                                                                                      \
    "uniform int u_fogMode;\n"                                                                               \
    "uniform vec4 u_fogColor;\n"                                                                             \
    "uniform vec3 u_fogParams; // density, start, end\n"                                                     \
    "vec3 ApplyFog(vec3 color, float depth) {\n"                                                             \
    "    float f = 1.0;\n"                                                                                   \
    "    if (u_fogMode == 1) f = (u_fogParams.z - depth) / max(u_fogParams.z - u_fogParams.y, 1e-5);\n"      \
    "    else if (u_fogMode == 2) f = exp(-u_fogParams.x * depth);\n"                                        \
    "    else if (u_fogMode == 3) { float d = u_fogParams.x * depth; f = exp(-d * d); }\n"                   \
    "    return mix(u_fogColor.rgb, color, clamp(f, 0.0, 1.0));\n"                                           \
    "}\n"

// The instance matrix fills locations 3 to 6, one per column, which is why the colour sits at 7.
// Normals go through the inverse transpose so that uneven scaling keeps them perpendicular to the
// surface; a model matrix scaled to zero has no inverse. Depth is view.z with its sign kept, so
// the view matrix must look along +z for fog to grow with distance.
const char* const MeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in mat4 a_model;
layout(location = 7) in vec4 a_color;
uniform mat4 u_view;
uniform mat4 u_projection;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out float v_depth;
void main() {
    vec4 view = u_view * (a_model * vec4(a_position, 1.0));
    v_depth = view.z;
    v_normal = normalize(transpose(inverse(mat3(a_model))) * a_normal);
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_projection * view;
}
)";

// Half-Lambert maps the angle to the light onto 0..1: side-on gives 0.5, and a power of 2 lowers
// that to 0.25. The shadow edge is 0.04 wide, so a clip of 0.5 is full shadow at 0.48 and fully
// lit at 0.52. u_lightDirection must have unit length, since it isn't normalised here.
const char* const MeshFragment = BRAKKA_FOG_GLSL R"(
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in float v_depth;
uniform sampler2D u_texture;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
#ifdef RAMP
// The ramp (toon) shading reads these global variables by name.
uniform int _RampAttenPow;
uniform vec4 _RampSelfShadowColor;
uniform float _RampLightMin;
uniform float _RampLightMax;
uniform float _RampShadowIntencity;
uniform float _RampShadowMapClip;
uniform float _RampRealtimeShadowClip;
#endif
out vec4 fragColor;
void main() {
    vec4 albedo = texture(u_texture, v_uv) * v_color;
    vec3 color = albedo.rgb;
#ifdef RAMP
    float halfLambert = dot(normalize(v_normal), -u_lightDirection) * 0.5 + 0.5;
    float attenuation = pow(halfLambert, float(max(_RampAttenPow, 1)));
    float level = clamp(attenuation, _RampLightMin, _RampLightMax);
    vec3 lit = albedo.rgb * (u_lightColor * level + u_ambient);
    // A hard band where the surface turns from the light; there are no cast shadows yet, so
    // the real-time shadow term is fully lit.
    float selfShadow = 1.0 - smoothstep(_RampShadowMapClip - 0.02, _RampShadowMapClip + 0.02, attenuation);
    float realtimeShadow = 1.0 - step(_RampRealtimeShadowClip, 1.0);
    float shadow = max(selfShadow, realtimeShadow);
    vec3 shadowed = mix(lit, _RampSelfShadowColor.rgb, _RampShadowIntencity);
    color = mix(lit, shadowed, shadow);
#endif
    fragColor = vec4(ApplyFog(color, v_depth), albedo.a);
}
)";

const char* const EffectVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_view;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_color;
out float v_depth;
void main() {
    vec4 view = u_view * vec4(a_position, 1.0);
    v_depth = view.z;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_projection * view;
}
)";

// Fog changes the colour and leaves alpha alone. With linear fog from 10 to 50, a fragment at
// depth 20 keeps 30 / 40 = 0.75 of its colour.
const char* const EffectFragment = BRAKKA_FOG_GLSL R"(
in vec2 v_uv;
in vec4 v_color;
in float v_depth;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() {
    vec4 color = texture(u_texture, v_uv) * v_color;
    fragColor = vec4(ApplyFog(color.rgb, v_depth), color.a);
}
)";

// Maps pixels to clip space: on an 800 x 600 screen, (200, 300) becomes (-0.5, 0). Neither side of
// u_screen may be zero.
const char* const UiVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With u_alphaTexture set to 1, the red channel serves as coverage and the vertex colour gives the
// tint.
const char* const UiFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform int u_alphaTexture;
out vec4 fragColor;
void main() {
    vec4 texel = texture(u_texture, v_uv);
    if (u_alphaTexture == 1) texel = vec4(1.0, 1.0, 1.0, texel.r);
    fragColor = texel * v_color;
}
)";

} // namespace Platform::GlShaders

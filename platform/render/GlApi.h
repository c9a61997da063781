#pragma once

// The one place that picks the OpenGL flavour: OpenGL 3.3 core through libepoxy on the desktop,
// OpenGL ES 3.0 (WebGL2) on the web. Every call the renderer makes exists in both.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace Platform::GlApi {

#ifdef __EMSCRIPTEN__
inline constexpr bool kEmbedded = true;
// ES wants the version line first and a default precision for floats in fragment shaders.
inline constexpr const char* kShaderHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
inline constexpr bool kEmbedded = false;
inline constexpr const char* kShaderHeader = "#version 330 core\n";
#endif

// The context's version as major * 10 + minor (33 for 3.3), for the start-up check.
inline int ContextVersion() {
#ifdef __EMSCRIPTEN__
    return 30; // a WebGL2 context is always ES 3.0
#else
    return epoxy_gl_version();
#endif
}

} // namespace Platform::GlApi

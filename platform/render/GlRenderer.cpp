/*
 * Draws camera passes and UI with OpenGL. RenderFrame has the builder fill _plan, uploads its
 * instances and effect geometry, runs the passes into their targets, lays the UI over the
 * offscreen frame and, given a window, copies that frame to it. Meshes and images are uploaded
 * when a draw first needs them and cached, with a version number telling when to upload again. A
 * pass into a render texture publishes its colour texture through the image, so later draws can
 * sample it. A current GL context is needed from construction to destruction.
 */
#include "platform/render/GlRenderer.h"

#include "platform/core/Input.h"
#include "platform/render/GlApi.h"
#include "platform/render/GlShaders.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/Window.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace Platform {

// The attribute offsets and strides below assume no padding: a 64-byte matrix and a 16-byte colour
// make 80. A new field in one of these structs means revisiting its attribute setup too.
static_assert(sizeof(InstanceData) == 80, "instance attributes expect a packed matrix and colour");
// Three floats of position, two of uv and four of colour: 12 + 8 + 16 = 36 bytes.
static_assert(sizeof(EffectVertex) == 36, "effect attributes expect packed vertices");
// UI positions have two floats, so 8 + 8 + 16 = 32 bytes.
static_assert(sizeof(UiVertex) == 32, "UI attributes expect packed vertices");

namespace {

// Returns a compiled shader object that the caller must delete. A compile error becomes an
// exception carrying the driver's log, cut to what fits in 2047 characters.
unsigned Compile(GLenum kind, const std::string& source) {
    const unsigned shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

// Writes to the program in use, so glUseProgram has to come first. A location of -1 means the
// linked program has no such active uniform, and the value is dropped.
void Uniform(int location, const Color& c) {
    if (location >= 0) glUniform4f(location, c.r, c.g, c.b, c.a);
}
// For vec3 uniforms; alpha is left out, since glUniform4f on a vec3 is a GL error.
void Uniform3(int location, const Color& c) {
    if (location >= 0) glUniform3f(location, c.r, c.g, c.b);
}

// The toon shading's values before the settings asset pushes its own (they match its defaults).
void SetRampDefault(unsigned program, const char* name, float value) {
    // The lookup names the program, but glUniform1f writes to the one in use, so the caller must
    // already have selected this same program.
    const int location = glGetUniformLocation(program, name);
    if (location >= 0) glUniform1f(location, value);
}

} // namespace

// Builds what does not depend on scene content: programs, vertex layouts, stream buffers and the
// white texture. Mesh buffers and the offscreen frame come later, on demand. The window may be
// null, in which case frames stay in the offscreen target.
GlRenderer::GlRenderer(Window* window) : _window(window) {
    // Both mesh programs share one source pair; the RAMP define alone sets them apart. It must end
    // in a newline because the shader text is appended directly after it.
    _ramp = Link(GlShaders::MeshVertex, GlShaders::MeshFragment, "#define RAMP 1\n");
    _unlit = Link(GlShaders::MeshVertex, GlShaders::MeshFragment, "");
    _effect = Link(GlShaders::EffectVertex, GlShaders::EffectFragment, "");
    _uiProgram = Link(GlShaders::UiVertex, GlShaders::UiFragment, "");
    SetRampDefaults(_ramp);

    glGenBuffers(1, &_instanceBuffer);

    glGenVertexArrays(1, &_effectVao);
    glGenBuffers(1, &_effectVbo);
    glGenBuffers(1, &_effectEbo);
    // A vertex array records the element buffer binding and, per attribute, the array buffer bound
    // when its pointer is set. Both buffers must therefore be bound before the pointers, and
    // drawing later needs just the vertex array.
    glBindVertexArray(_effectVao);
    glBindBuffer(GL_ARRAY_BUFFER, _effectVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _effectEbo);
    const auto stride = static_cast<GLsizei>(sizeof(EffectVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(EffectVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(EffectVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(EffectVertex, color)));

    glGenVertexArrays(1, &_uiVao);
    glGenBuffers(1, &_uiVbo);
    glGenBuffers(1, &_uiEbo);
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _uiEbo);
    const auto uiStride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, uiStride,
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, uiStride,
                          reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, uiStride,
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    // Unbinding keeps later element buffer binds from altering the UI layout by accident.
    glBindVertexArray(0);

    // One opaque white texel, which TextureOf hands out for a missing or malformed image so that a
    // draw still has a complete texture bound.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minification filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Frees GL objects, so the context must still be current. Deleting name 0 is ignored by GL, which
// covers a frame target that was never created.
GlRenderer::~GlRenderer() {
    // Unregisters first, so that Renderer::Current does not go on referring to a destroyed object;
    // a different current renderer is left in place.
    if (&Renderer::Current() == this) Renderer::SetCurrent(nullptr);
    for (auto& [id, mesh] : _meshes) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ebo);
    }
    for (auto& [image, texture] : _textures)
        glDeleteTextures(1, &texture.id);
    auto release = [](Target& t) {
        glDeleteFramebuffers(1, &t.fbo);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    };
    for (auto& [id, target] : _renderTextures)
        release(target);
    release(_frame);
    glDeleteTextures(1, &_white);
    const unsigned buffers[] = {_instanceBuffer, _effectVbo, _effectEbo, _uiVbo, _uiEbo};
    glDeleteBuffers(5, buffers);
    const unsigned arrays[] = {_effectVao, _uiVao};
    glDeleteVertexArrays(2, arrays);
    for (const Program* p : {&_ramp, &_unlit, &_effect, &_uiProgram})
        glDeleteProgram(p->id);
}

// Compiles and links a program, then looks up its uniforms once, so that drawing needs no lookups
// by name. Names the program lacks give -1, which the setters skip; this lets mesh, effect and UI
// programs share one Program struct.
GlRenderer::Program GlRenderer::Link(const char* vertex, const char* fragment, const char* defines) {
    // The header goes first because GLSL wants #version ahead of the defines and code.
    const std::string header = std::string(GlApi::kShaderHeader) + defines;
    const unsigned vs = Compile(GL_VERTEX_SHADER, header + vertex);
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, header + fragment);
    Program p;
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    // Deletion is only flagged while the shaders are attached; GL releases them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shader program does not link: ") + log);
    }
    auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    p.view = at("u_view");
    p.projection = at("u_projection");
    p.texture = at("u_texture");
    p.lightDirection = at("u_lightDirection");
    p.lightColor = at("u_lightColor");
    p.ambient = at("u_ambient");
    p.fogMode = at("u_fogMode");
    p.fogColor = at("u_fogColor");
    p.fogParams = at("u_fogParams");
    p.screen = at("u_screen");
    p.alphaTexture = at("u_alphaTexture");
    // Every uniform not named u_... may be fed by a global shader variable of the same name.
    GLint count = 0;
    glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[256] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p.id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        // rfind with position 0 tests the prefix only. Names starting with u_ belong to the
        // renderer, so a global variable can never overwrite the camera or lighting values.
        if (std::string(name).rfind("u_", 0) == 0) continue;
        p.globals.push_back({name, glGetUniformLocation(p.id, name)});
    }
    return p;
}

// Uniform values live in the program object and survive program switches, so setting them once is
// enough: each holds until ApplyGlobals finds a global of the same name.
void GlRenderer::SetRampDefaults(const Program& program) {
    glUseProgram(program.id);
    const int power = glGetUniformLocation(program.id, "_RampAttenPow");
    // This uniform is set as an integer, unlike the float settings below; GL rejects glUniform1f
    // on an int uniform.
    if (power >= 0) glUniform1i(power, 2);
    Uniform(glGetUniformLocation(program.id, "_RampSelfShadowColor"), Color{0, 0, 0.05660379f, 1});
    SetRampDefault(program.id, "_RampLightMin", 0.1f);
    SetRampDefault(program.id, "_RampLightMax", 1.0f);
    SetRampDefault(program.id, "_RampShadowIntencity", 0.75f);
    SetRampDefault(program.id, "_RampShadowMapClip", 0.25f);
    SetRampDefault(program.id, "_RampRealtimeShadowClip", 0.0f);
}

// Copies global shader variables into the program, which must be in use. A uniform without a
// matching global keeps its earlier value, which is how the ramp defaults last.
void GlRenderer::ApplyGlobals(const Program& program) {
    const auto& globals = Shader::Globals();
    for (const auto& uniform : program.globals) {
        auto it = globals.find(uniform.name);
        if (it == globals.end()) continue;
        // The setter follows the type stored in the global, not the type declared in the shader.
        // The two must agree, as GL refuses a mismatch such as a float for an int uniform and
        // leaves the old value.
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int>) {
                    glUniform1i(uniform.location, value);
                } else if constexpr (std::is_same_v<T, float>) {
                    glUniform1f(uniform.location, value);
                } else if constexpr (std::is_same_v<T, Color>) {
                    glUniform4f(uniform.location, value.r, value.g, value.b, value.a);
                } else {
                    glUniform4f(uniform.location, value.x, value.y, value.z, value.w);
                }
            },
            it->second);
    }
}

// Selects the program and loads globals, camera, lighting and fog. It must run again for each
// pass, since the matrices belong to the pass and the program would otherwise keep the previous
// camera's.
void GlRenderer::SetCommonUniforms(const Program& program, const CameraPass& pass) {
    glUseProgram(program.id);
    ApplyGlobals(program);
    const SceneLighting& l = _plan.lighting;
    if (program.view >= 0) glUniformMatrix4fv(program.view, 1, GL_FALSE, glm::value_ptr(pass.view));
    if (program.projection >= 0)
        glUniformMatrix4fv(program.projection, 1, GL_FALSE, glm::value_ptr(pass.projection));
    // Sampler unit 0, matching the GL_TEXTURE0 that the draw methods activate before binding.
    if (program.texture >= 0) glUniform1i(program.texture, 0);
    if (program.lightDirection >= 0) {
        glUniform3f(program.lightDirection, l.lightDirection.x, l.lightDirection.y, l.lightDirection.z);
    }
    Uniform3(program.lightColor, l.lightColor);
    Uniform3(program.ambient, l.ambient);
    // Mode 0 tells the shader that fog is off; otherwise it receives the enum's own number, so
    // FogMode and the shader's numbering have to change together.
    if (program.fogMode >= 0) glUniform1i(program.fogMode, l.fog ? static_cast<int>(l.fogMode) : 0);
    Uniform(program.fogColor, l.fogColor);
    if (program.fogParams >= 0) glUniform3f(program.fogParams, l.fogDensity, l.fogStart, l.fogEnd);
}

// Returns the mesh's GPU copy, uploading again when the version differs from the cached one. An
// upload leaves no vertex array bound and the mesh's own buffer on GL_ARRAY_BUFFER, so callers
// bind what they need afterwards.
GlRenderer::GpuMesh& GlRenderer::MeshOf(const Mesh& mesh) {
    GpuMesh& gpu = _meshes[mesh.GetInstanceID()];
    if (gpu.version == mesh.Version()) return gpu;
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(MeshVertex)),
                 mesh.Vertices().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    // Attributes 3 to 6 hold the model matrix columns and 7 the colour. Divisor 1 advances them
    // once per instance instead of per vertex. Their pointers are missing here because they depend
    // on the batch; DrawMeshBatches sets them.
    for (unsigned i = 3; i <= 7; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
    gpu.indexCount = static_cast<int>(mesh.Indices().size());
    gpu.version = mesh.Version();
    return gpu;
}

// Resolves an image to a texture name, uploading if needed. An upload binds to the active texture
// unit, so callers select the unit before calling.
unsigned GlRenderer::TextureOf(const Image* image) {
    if (!image) return _white;
    // Set by DrawPass for render textures: the pixels are already on the GPU and there is no CPU
    // data to upload.
    if (image->gpuTexture) return image->gpuTexture;
    const auto expected =
        static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4;
    // The pixel array must hold exactly width * height * 4 bytes, 16384 for 64 x 64; a shorter one
    // would make glTexImage2D read past its end.
    if (image->width <= 0 || image->height <= 0 || image->rgba.size() != expected) return _white;
    GpuTexture& gpu = _textures[image];
    // Pixels edited at an unchanged size are noticed through the version alone, so whoever writes
    // them must raise it.
    if (gpu.id && gpu.version == image->version && gpu.width == image->width && gpu.height == image->height) {
        return gpu.id;
    }
    if (!gpu.id) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gpu.version = image->version;
    gpu.width = image->width;
    gpu.height = image->height;
    return gpu.id;
}

// Creates the target or resizes it in place. The texture name survives a resize, but the contents
// become undefined until cleared or drawn. The framebuffer ends up bound only when storage was
// allocated, so callers bind it themselves.
void GlRenderer::EnsureTarget(Target& target, int width, int height) {
    // A 0 x 0 size becomes 1 x 1, because a framebuffer with a zero-sized attachment is
    // incomplete.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (target.fbo && target.width == width && target.height == height) return;
    if (!target.fbo) {
        glGenFramebuffers(1, &target.fbo);
        glGenTextures(1, &target.color);
        glGenRenderbuffers(1, &target.depth);
    }
    glBindTexture(GL_TEXTURE_2D, target.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    target.width = width;
    target.height = height;
}

// Additive adds source times alpha to what is there; the other blended modes also scale the
// destination by one minus alpha. At alpha 0.25, additive keeps the whole background and alpha
// blending keeps 0.75 of it.
void GlRenderer::SetBlend(BlendMode mode) {
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, mode == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

// Runs a whole frame in fixed order: plan, upload, passes, UI, copy to the window, statistics.
// Uploads precede the passes because the batches are just ranges within these shared buffers.
void GlRenderer::RenderFrame(const World* world) {
    _builder.Build(world, &_ui, _plan);
    const int screenW = _window ? _window->DrawableWidth() : static_cast<int>(Input::ScreenSize().x);
    const int screenH = _window ? _window->DrawableHeight() : static_cast<int>(Input::ScreenSize().y);
    EnsureTarget(_frame, screenW, screenH);

    // Everything the frame draws goes up in two uploads.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_plan.instances.size() * sizeof(InstanceData)),
                 _plan.instances.data(), GL_STREAM_DRAW);
    glBindVertexArray(_effectVao);
    glBindBuffer(GL_ARRAY_BUFFER, _effectVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_plan.effectVertices.size() * sizeof(EffectVertex)),
                 _plan.effectVertices.data(), GL_STREAM_DRAW);
    // Reaches _effectEbo through the vertex array bound above; without that binding the indices
    // would go elsewhere.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(_plan.effectIndices.size() * sizeof(std::uint32_t)),
                 _plan.effectIndices.data(), GL_STREAM_DRAW);
    glBindVertexArray(0);

    glBindFramebuffer(GL_FRAMEBUFFER, _frame.fbo);
    glViewport(0, 0, _frame.width, _frame.height);
    // Clears the frame before any camera does, so a camera that keeps colour or depth, or a plan
    // with no screen pass, does not show the previous frame.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const CameraPass& pass : _plan.passes)
        DrawPass(pass);
    // The last pass may have left a render texture bound, so the UI selects the frame again.
    glBindFramebuffer(GL_FRAMEBUFFER, _frame.fbo);
    DrawUi(_frame.width, _frame.height);

    if (_window) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Source and destination sizes match except where EnsureTarget raised a zero to 1, so
        // nearest filtering copies pixel for pixel.
        glBlitFramebuffer(0, 0, _frame.width, _frame.height, 0, 0, screenW, screenH, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        _window->Swap();
    }
    _frameDrawn = true;
    // Statistics are derived from the plan, not counted while issuing calls.
    _stats.drawCalls = _plan.DrawCalls();
    _stats.meshBatches = _plan.MeshDrawCalls();
    _stats.instances = static_cast<int>(_plan.instances.size());
    _stats.cameraPasses = static_cast<int>(_plan.passes.size());
    _stats.uiDrawCalls = CountUiDrawCalls(_plan.ui);
}

// Binds the pass's target, clears as the camera asks, then draws opaque meshes, blended meshes and
// effects. It sets the depth and culling state afresh because DrawEffects and DrawUi switch parts
// of it off.
void GlRenderer::DrawPass(const CameraPass& pass) {
    if (pass.target) {
        Target& target = _renderTextures[pass.target->GetInstanceID()];
        EnsureTarget(target, pass.target->GetWidth(), pass.target->GetHeight());
        // Publishes the colour texture for TextureOf. Passes that sample it must come later, which
        // the plan's order of render textures before the screen provides.
        pass.target->GetImage().gpuTexture = target.color;
        glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
        glViewport(0, 0, target.width, target.height);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, _frame.fbo);
        glViewport(0, 0, _frame.width, _frame.height);
    }
    if (pass.clear == CameraClearFlags::SolidColor) {
        glClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (pass.clear == CameraClearFlags::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // clockwise fronts: see the projection's flip of z
    glDepthMask(GL_TRUE);
    DrawMeshBatches(pass, pass.opaque);
    // Blended surfaces are still tested against opaque depth but do not write their own, so they
    // do not hide one another; their look depends on the plan's far-to-near order.
    glDepthMask(GL_FALSE);
    DrawMeshBatches(pass, pass.blended);
    DrawEffects(pass);
    // glClear obeys the depth mask, and the next pass clears before setting it. Left off, that
    // clear would keep the old depth values.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Issues one instanced call per batch. Uniforms are loaded only when the program changes, so
// neighbouring batches with the same shader share them.
void GlRenderer::DrawMeshBatches(const CameraPass& pass, const std::vector<MeshBatch>& batches) {
    const Program* current = nullptr;
    for (const MeshBatch& batch : batches) {
        const Program& program = batch.shader == ShaderKind::Ramp ? _ramp : _unlit;
        if (&program != current) {
            SetCommonUniforms(program, pass);
            current = &program;
        }
        SetBlend(batch.blend);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureOf(batch.texture));
        GpuMesh& mesh = MeshOf(*batch.mesh);
        glBindVertexArray(mesh.vao);
        // Needed after MeshOf, which may have bound the mesh's vertex buffer:
        // glVertexAttribPointer captures whichever array buffer is bound.
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        // OpenGL 3.3 has no base instance, so the instance attributes start at the batch.
        const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
        // A batch with firstInstance 3 starts at byte 240: its matrix columns are read from 240,
        // 256, 272 and 288 and its colour from 304. The pointers are rewritten per batch, since
        // the same mesh may appear in several.
        const std::size_t base = static_cast<std::size_t>(batch.firstInstance) * sizeof(InstanceData);
        for (unsigned column = 0; column < 4; ++column) {
            glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + column * sizeof(Vector4)));
        }
        glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(InstanceData, color)));
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.instanceCount));
    }
    glBindVertexArray(0);
}

// Draws index ranges from the shared effect buffers that RenderFrame filled. Culling is turned off
// so quads and ribbons show from either side, and the next DrawPass turns it back on.
void GlRenderer::DrawEffects(const CameraPass& pass) {
    if (pass.effects.empty()) return;
    SetCommonUniforms(_effect, pass);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_effectVao);
    for (const EffectBatch& batch : pass.effects) {
        // Effects have no opaque mode: such a batch is drawn with alpha blending.
        SetBlend(batch.blend == BlendMode::Opaque ? BlendMode::Alpha : batch.blend);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureOf(batch.texture));
        // The last argument is a byte offset into the element buffer: firstIndex 12 means byte 48.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::size_t>(batch.firstIndex) * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
}

// Draws the UI list in order, without depth, into the framebuffer the caller has bound. Later
// commands cover earlier ones, so commands may be merged but not reordered.
void GlRenderer::DrawUi(int width, int height) {
    const UiDrawList& ui = _plan.ui;
    if (ui.commands.empty() || ui.vertices.empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    SetBlend(BlendMode::Alpha);
    glUseProgram(_uiProgram.id);
    glUniform2f(_uiProgram.screen, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(_uiProgram.texture, 0);
    glBindVertexArray(_uiVao);
    // The array buffer binding is not part of the vertex array, so it is set here; the element
    // buffer comes along with _uiVao.
    glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.vertices.size() * sizeof(UiVertex)),
                 ui.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui.indices.size() * sizeof(std::uint32_t)),
                 ui.indices.data(), GL_STREAM_DRAW);
    // Consecutive commands with one texture become one call, as the frame plan counts them.
    std::size_t i = 0;
    while (i < ui.commands.size()) {
        const UiDrawCommand& first = ui.commands[i];
        std::uint32_t count = first.indexCount;
        std::size_t j = i + 1;
        // Merging also needs adjoining index ranges. Commands at 0 with 6 indices and at 6 with 12
        // make one call of 18; a next one at 24 starts a new call because 18 to 23 would be drawn
        // too.
        while (j < ui.commands.size() && ui.commands[j].texture == first.texture &&
               ui.commands[j].alphaTexture == first.alphaTexture &&
               ui.commands[j].firstIndex == first.firstIndex + count) {
            count += ui.commands[j].indexCount;
            ++j;
        }
        if (count > 0) {
            glUniform1i(_uiProgram.alphaTexture, first.alphaTexture ? 1 : 0);
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, TextureOf(first.texture));
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                reinterpret_cast<void*>(static_cast<std::size_t>(first.firstIndex) * sizeof(std::uint32_t)));
        }
        i = j;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// Reads back the offscreen frame, UI included, so it works without a window and after the swap.
// Before the first frame it returns false and leaves the image untouched.
bool GlRenderer::ReadLastFrame(Image& out) {
    if (!_frameDrawn) return false;
    out.width = _frame.width;
    out.height = _frame.height;
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL returns the bottom row first and nothing is flipped here, so the first bytes of the image
    // are its lower left pixel.
    glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // Makes TextureOf upload the new pixels if this image already has a cached texture.
    ++out.version;
    return true;
}

} // namespace Platform

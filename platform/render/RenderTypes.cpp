/*
 * Makes the rendering types known by name, so that components, assets and enumeration values can
 * be found from text. The RenderSystem constructor calls it, so each new system repeats the
 * registration.
 */
#include "platform/render/RenderTypes.h"

#include "platform/core/Resources.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/render/TrailRenderer.h"

namespace Platform {

// A new component or asset type of this folder needs its own entry here to be found by name.
void RegisterRenderTypes() {
    auto& r = TypeRegistry::Global();
    r.RegisterComponent<Camera>("Camera");
    r.RegisterComponent<Light>("Light");
    r.RegisterComponent<MeshRenderer>("MeshRenderer");
    r.RegisterComponent<ParticleSystem>("ParticleSystem");
    r.RegisterComponent<TrailRenderer>("TrailRenderer");
    r.RegisterAsset<Material>("Material");
    r.RegisterAsset<Mesh>("Mesh");
    r.RegisterAsset<Texture>("Texture");
    r.RegisterAsset<RenderTexture>("RenderTexture");
    // The numbers are written by hand and must match the enumerators: FogMode starts at 1 as its
    // declaration does, while ParticleShape counts from 0.
    r.RegisterEnum<ShaderKind>({{"Ramp", 0}, {"Unlit", 1}, {"Particle", 2}});
    r.RegisterEnum<BlendMode>({{"Opaque", 0}, {"Alpha", 1}, {"Additive", 2}});
    r.RegisterEnum<CameraClearFlags>({{"SolidColor", 0}, {"DepthOnly", 1}, {"Nothing", 2}});
    r.RegisterEnum<ParticleShape>({{"Point", 0}, {"Sphere", 1}, {"Cone", 2}});
    r.RegisterEnum<FogMode>({{"Linear", 1}, {"Exponential", 2}, {"ExponentialSquared", 3}});
    // Meshes and textures also get a loader that resolves a name.
    Resources::RegisterLoader<Mesh>([](const std::string& name) { return Mesh::LoadNamed(name); });
    Resources::RegisterLoader<Texture>([](const std::string& name) { return Texture::LoadNamed(name); });
}

} // namespace Platform

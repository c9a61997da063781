/*
 * Keeps the list of enabled lights that AllLights returns: enabling a light adds it, disabling it
 * takes it out.
 */
#include "platform/render/Light.h"

#include "platform/core/Transform.h"
#include "platform/render/ActiveList.h"

namespace Platform {

namespace {
ActiveList<Light>& Lights() {
    static ActiveList<Light> list;
    return list;
}
} // namespace

Vector3 Light::Direction() const {
    return GetTransform().Forward();
}
const std::vector<Light*>& Light::AllLights() {
    return Lights().Items();
}
// Keeps the list from holding a pointer to a destroyed light.
Light::~Light() {
    Lights().Remove(this);
}
void Light::OnEnable() {
    Lights().Add(this);
}
void Light::OnDisable() {
    Lights().Remove(this);
}

} // namespace Platform

#include "platform/core/LoadContext.h"

namespace Platform {

void LoadContext::RunFixups() {
    // Fixups may add more (a template instantiated by a reference); run until none are left.
    for (std::size_t i = 0; i < _fixups.size(); ++i) {
        Fixup fixup = std::move(_fixups[i]);
        objectPath = fixup.objectPath;
        field = fixup.field;
        fixup.run();
    }
    _fixups.clear();
    field.clear();
}

GameObject* LoadContext::ResolvePath(const std::string& path) const {
    auto it = _objects.find(path);
    return it == _objects.end() ? nullptr : it->second;
}

} // namespace Platform

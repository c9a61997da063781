#pragma once

#include "platform/core/Object.h"

#include <string>

namespace Platform {

// A shared piece of content loaded by name from the resource store (settings, clips, sprites...).
// Held by std::shared_ptr; every holder sees the same instance.
class Asset : public Object {
public:
    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

} // namespace Platform

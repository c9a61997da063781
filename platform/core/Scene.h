#pragma once

#include <string>
#include <vector>

namespace Platform {

class GameObject;

// A loaded scene: its name, its index in the build list (-1 when not in it) and its root objects.
class Scene {
public:
    Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

    const std::string& GetName() const { return _name; }
    int GetBuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _loaded; }
    const std::vector<GameObject*>& GetRootGameObjects() const { return _roots; }

private:
    friend class World;
    std::string _name;
    int _buildIndex;
    bool _loaded = false;
    std::vector<GameObject*> _roots;
};

} // namespace Platform

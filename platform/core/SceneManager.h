#pragma once

#include "platform/core/Event.h"
#include "platform/core/Scene.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {

enum class LoadSceneMode { Single, Additive };

// Progress of a scene load; done on a later frame than the request.
class AsyncOperation {
public:
    bool IsDone() const { return _done; }
    float Progress() const { return _done ? 1.0f : 0.0f; }
    Scene* GetScene() const { return _scene; }

private:
    friend class SceneManager;
    bool _done = false;
    Scene* _scene = nullptr;
};

// Scenes from the build list in content/project.json, loaded from content/scenes/<name>.json.
// Requests take effect at the end of the frame.
class SceneManager {
public:
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Additive);
    // Single mode: everything not marked to survive scene loads is replaced.
    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);
    // Loads at once (program start and tests).
    static Scene& LoadSceneNow(const std::string& name, LoadSceneMode mode);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene& scene);
    static Scene* GetSceneByName(const std::string& name);
    static int SceneCountInBuildSettings();
    static std::string GetSceneNameByBuildIndex(int buildIndex);
    static Event<Scene&, LoadSceneMode>& SceneLoaded();

    // Carries out the requests of this frame; the engine calls it.
    static void ProcessRequests();

private:
    struct Request {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;
        Scene* unload = nullptr;
    };
    static std::vector<Request>& Requests();
};

} // namespace Platform

/*
 * Queues scene loads and unloads and carries them out later in one go, so game code never has its
 * scene replaced in the middle of a call that asked for it. ProcessRequests takes the queue in
 * order, passes loads to LoadSceneNow and marks each operation done afterwards. The world owns the
 * scenes; the queue holds plain pointers to those to be unloaded.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/ContentError.h"
#include "platform/core/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/ProjectSettings.h"

namespace Platform {

std::vector<SceneManager::Request>& SceneManager::Requests() {
    static std::vector<Request> requests;
    return requests;
}

Event<Scene&, LoadSceneMode>& SceneManager::SceneLoaded() {
    static Event<Scene&, LoadSceneMode> event;
    return event;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    Requests().push_back({name, mode, operation, nullptr});
    return operation;
}

void SceneManager::LoadScene(int buildIndex) {
    // A bad index throws here, at the call, before anything is queued.
    LoadScene(GetSceneNameByBuildIndex(buildIndex));
}

void SceneManager::LoadScene(const std::string& name) {
    LoadSceneAsync(name, LoadSceneMode::Single);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto operation = std::make_shared<AsyncOperation>();
    // The mode is not used for an unload. The scene must still exist when the request is carried
    // out.
    Requests().push_back({scene.GetName(), LoadSceneMode::Additive, operation, &scene});
    return operation;
}

Scene& SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    World& world = Engine::Current().GetWorld();
    if (mode == LoadSceneMode::Single) {
        // Collected first, so that the loop over world.Scenes() is over before any scene is
        // unloaded.
        std::vector<Scene*> old;
        for (const auto& s : world.Scenes()) {
            if (s.get() != &world.PersistentScene()) old.push_back(s.get());
        }
        for (Scene* s : old)
            world.UnloadScene(*s);
    }
    Scene& scene = world.CreateScene(name, ProjectSettings::BuildIndexOf(name));
    // An additive scene becomes active only when there is no active one.
    if (mode == LoadSceneMode::Single || !world.GetActiveScene()) world.SetActiveScene(scene);
    try {
        ContentLoader::LoadScene(name, scene, world);
    } catch (...) {
        // Takes the partly loaded scene out of the world again before the error goes on to the
        // caller.
        world.UnloadScene(scene);
        throw;
    }
    if (mode == LoadSceneMode::Single)
        Engine::Current().GetTime().levelLoadTime = Engine::Current().GetTime().gameTime;
    SceneLoaded().Raise(scene, mode);
    return scene;
}

void SceneManager::ProcessRequests() {
    if (Requests().empty()) return;
    std::vector<Request> requests;
    // Swapping leaves an empty queue, so a request made by a SceneLoaded listener waits for the
    // next call and cannot disturb this loop.
    requests.swap(Requests());
    for (auto& r : requests) {
        if (r.unload) {
            Engine::Current().GetWorld().UnloadScene(*r.unload);
        } else {
            r.operation->_scene = &LoadSceneNow(r.name, r.mode);
        }
        // Set last: a load that reads as done already has its scene, while an unload's stays null.
        r.operation->_done = true;
    }
}

Scene* SceneManager::GetActiveScene() {
    return Engine::Current().GetWorld().GetActiveScene();
}

bool SceneManager::SetActiveScene(Scene& scene) {
    if (!scene.IsLoaded()) return false;
    Engine::Current().GetWorld().SetActiveScene(scene);
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    return Engine::Current().GetWorld().FindScene(name);
}

int SceneManager::SceneCountInBuildSettings() {
    return static_cast<int>(ProjectSettings::BuildScenes().size());
}

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
    const auto& scenes = ProjectSettings::BuildScenes();
    // With three scenes, 0 to 2 are valid; -1 and 3 throw.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        throw ContentError("project.json", "", "scenes",
                           "no scene at build index " + std::to_string(buildIndex));
    }
    return scenes[static_cast<std::size_t>(buildIndex)];
}

} // namespace Platform

#include "platform/sdk/SdkRuntime.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/sdk/KitRuntime.h"
#include "platform/sdk/SdkEventLog.h"

#include <vector>

namespace Platform::Sdk {

void ResetAnalyticsSdk();

namespace {
struct RuntimeState {
    World* world = nullptr;
    bool started = false;
    double initializeAt = 0;
    StandInSettings settings;
    std::shared_ptr<AdvertPageView> pageView;
    std::vector<std::function<void()>> posted;
    Ref<GameObject> driverObject;
};

RuntimeState& State() {
    static RuntimeState state;
    return state;
}

// Advances the stand-ins once per frame, also while the game is paused (time scale 0).
class SdkDriver : public Component {
public:
    void Update() override { SdkRuntime::Tick(); }
    void OnDestroy() override {
        if (State().world == &GetGameObject().GetWorld()) State().world = nullptr;
    }
};
} // namespace

void SdkRuntime::Start(World& world, Options options) {
    RuntimeState& s = State();
    if (s.started && s.world == &world) return;
    s.world = &world;
    s.started = true;
    s.settings = options.settings;
    s.pageView = std::move(options.pageView);
    s.initializeAt = Time::RealtimeSinceStartup() + s.settings._initDelay;
    GameObject& driver = world.CreateObject("SdkStandIns");
    world.DontDestroyOnLoad(driver);
    driver.AddComponent<SdkDriver>();
    s.driverObject = &driver;
    SdkEventLog::Append("vassikkit", "start", {{"initDelay", s.settings._initDelay}});
}

bool SdkRuntime::IsStarted() {
    return State().started;
}
World* SdkRuntime::GetWorld() {
    return State().world;
}
const StandInSettings& SdkRuntime::Settings() {
    return State().settings;
}
double SdkRuntime::InitializeAt() {
    return State().initializeAt;
}
void SdkRuntime::SetPageView(std::shared_ptr<AdvertPageView> view) {
    State().pageView = std::move(view);
}
AdvertPageView* SdkRuntime::PageView() {
    return State().pageView.get();
}

void SdkRuntime::Post(std::function<void()> callback) {
    State().posted.push_back(std::move(callback));
}

void SdkRuntime::Tick() {
    RuntimeState& s = State();
    if (!s.started) return;
    // Callbacks posted last frame first, so that an advert's display always precedes its end.
    // Callbacks posted while these run wait for the next frame, as a real SDK's would.
    std::vector<std::function<void()>> due;
    due.swap(s.posted);
    for (auto& callback : due)
        callback();
    KitRuntime::Tick();
}

void SdkRuntime::Reset() {
    RuntimeState& s = State();
    if (s.world && s.driverObject) s.world->DestroyImmediate(*s.driverObject);
    s = RuntimeState{};
    KitRuntime::Reset();
    ResetAnalyticsSdk();
    SdkEventLog::ResetQueries();
}

} // namespace Platform::Sdk

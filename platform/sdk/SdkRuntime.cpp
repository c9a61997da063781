#include "platform/sdk/SdkRuntime.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/HouseAdvertPage.h"
#include "platform/sdk/HouseAdvertUi.h"
#include "platform/sdk/KitRuntime.h"
#include "platform/sdk/SdkEventLog.h"
#include "platform/sdk/SocialSdk.h"

#include <vector>

namespace Platform::Sdk {

void ResetAnalyticsSdk();

namespace {
struct RuntimeState {
    Engine* engine = nullptr;
    double initializeAt = 0;
    std::shared_ptr<StandInSettings> settings = std::make_shared<StandInSettings>();
    std::shared_ptr<AdvertPageView> pageView;
    std::vector<std::function<void()>> posted;
};

RuntimeState& State() {
    static RuntimeState state;
    return state;
}

// The stand-ins live as long as the engine they were started in.
class SdkSystem : public EngineSystem {
public:
    ~SdkSystem() override { SdkRuntime::Reset(); }
    void OnInput() override { SdkRuntime::Tick(); }
};
} // namespace

void RegisterSdkTypes() {
    TypeRegistry::Global().RegisterAsset<StandInSettings>("StandInSettings");
    TypeRegistry::Global().RegisterComponent<AnalyticsSdkSettings>("AnalyticsSdkSettings");
    TypeRegistry::Global().RegisterComponent<AttributionSdkComponent>("AttributionSdkComponent");
}

void SdkRuntime::Start(Engine& engine, Options options) {
    // Subscriptions made before the start (start-up hooks) stay: the state of an earlier run
    // was forgotten when its engine went away.
    if (State().engine == &engine) return;
    RuntimeState& s = State();
    s.engine = &engine;
    s.settings =
        options.settings ? options.settings : Resources::Load<StandInSettings>(StandInSettings::AssetName);
    if (!s.settings) s.settings = std::make_shared<StandInSettings>();
    SdkEventLog::SetMaxBytes(
        s.settings->_eventLogMaxBytes > 0 ? static_cast<std::uintmax_t>(s.settings->_eventLogMaxBytes) : 0);
    s.pageView = std::move(options.pageView);
    // With a screen, adverts show the house page; headless ones run by themselves.
    if (!s.pageView && !engine.IsHeadless()) {
        auto page = std::make_shared<HouseAdvertPage>();
        page->SetPainter(HouseAdvertUi::MakePainter());
        s.pageView = page;
    }
    s.initializeAt = Time::RealtimeSinceStartup() + s.settings->_initDelay;
    engine.RequireSystem<SdkSystem>();
    SdkEventLog::Append("vassikkit", "start", {{"headless", engine.IsHeadless()}});
}

bool SdkRuntime::IsStarted() {
    return State().engine != nullptr;
}
const StandInSettings& SdkRuntime::Settings() {
    return *State().settings;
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
    if (!IsStarted()) return;
    // Callbacks posted last frame first, so that an advert's display always precedes its end.
    // Callbacks posted while these run wait for the next frame, as a real SDK's would.
    std::vector<std::function<void()>> due;
    due.swap(State().posted);
    for (auto& callback : due)
        callback();
    KitRuntime::Tick();
    TickSocialSdk();
}

void SdkRuntime::Reset() {
    State() = RuntimeState{};
    KitRuntime::Reset();
    ResetAnalyticsSdk();
    ResetAttributionSdk();
    ResetSocialSdk();
    SdkEventLog::ResetQueries();
}

} // namespace Platform::Sdk

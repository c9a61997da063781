// The bot's remembered scene searches: every change to the scene that moves what a fresh search
// would find is seen, whether it changes what the scene holds or only what it shows.

#include "app/SceneQueries.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

using namespace Platform;

namespace {

// Carries no data, so whether a search finds it depends only on the objects it sits on and on
// whether they are active.
class Marker : public Component {};

class SceneQueriesTest : public Testing::EngineTest {
protected:
    // What a fresh search of the active objects gives, in scene order.
    std::vector<Marker*> Fresh() {
        // Searched anew from the roots on each call with nothing kept, so it can stand as the
        // expected answer.
        std::vector<Marker*> found;
        for (const auto& scene : GetWorld().Scenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                for (Marker* marker : root->GetComponentsInChildren<Marker>())
                    found.push_back(marker);
            }
        }
        return found;
    }
};

TEST_F(SceneQueriesTest, RememberedSearchesFollowEveryChangeOfTheScene) {
    GameObject& screens = CreateObject("Screens");
    GameObject& page = CreateObject("Page", &screens.GetTransform());
    page.AddComponent<Marker>();
    GameObject& hidden = CreateObject("Hidden");
    // Hidden by its own flag, so that an object moved under it later drops out of the search while
    // its own flag stays on.
    hidden.SetActive(false);
    GameObject& other = CreateObject("Other");
    other.AddComponent<Marker>();
    // This one object answers after every step. Building a new one for each step would leave no
    // remembered result that could go stale.
    Brakka::SceneQueries queries(GetWorld());

    struct Step {
        const char* change;
        std::function<void()> make;
    };
    // The steps build on one another, so their order matters. The markers to be found number 2 at
    // the start, then 1, 2, 3, 4, 2 once Other sits under Hidden, 4, 4 after the renaming, 5, 4
    // and at last 3: two on Other and one on Late.
    const std::vector<Step> steps = {
        {"nothing yet", [] {}},
        {"a page hidden", [&] { page.SetActive(false); }},
        {"a page shown again", [&] { page.SetActive(true); }},
        {"a marker added to an object that had one", [&] { other.AddComponent<Marker>(); }},
        {"a marker added to an object that had none", [&] { screens.AddComponent<Marker>(); }},
        {"an object moved under a hidden one",
         [&] { other.GetTransform().SetParent(&hidden.GetTransform()); }},
        {"the hidden one shown", [&] { hidden.SetActive(true); }},
        {"an object renamed", [&] { other.SetName("Page"); }},
        {"an object built", [&] { CreateObject("Late").AddComponent<Marker>(); }},
        {"the page destroyed", [&] { GetWorld().DestroyImmediate(page); }},
        {"a marker destroyed", [&] { GetWorld().DestroyImmediate(*screens.GetComponent<Marker>()); }},
    };
    for (const Step& step : steps) {
        // The first step changes nothing. Its checks make the queries search once, so the next
        // step already has a remembered answer to overturn.
        step.make();
        // Compares pointers in order, so a right set of markers in the wrong order fails too.
        EXPECT_EQ(queries.All<Marker>(), Fresh()) << "after " << step.change;
        // After the renaming two objects are called Page, and once the first is destroyed the name
        // belongs to Other alone.
        EXPECT_EQ(queries.Find("Page"), GetWorld().Find("Page")) << "after " << step.change;
        EXPECT_EQ(queries.Find("Hidden"), GetWorld().Find("Hidden")) << "after " << step.change;
    }
}

} // namespace

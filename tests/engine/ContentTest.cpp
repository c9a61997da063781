/*
 * Checks how JSON content becomes scenes, objects, components and assets, and how broken content
 * is reported. The fixture registers test types whose Describe functions tie JSON names to
 * members, so a load can fill them. The first tests load scenes and templates by name and inspect
 * the resulting objects. The later ones mostly feed JSON text straight to the loader and expect a
 * ContentError that tells the file, the object and the field. The scene is then checked to be
 * empty, since a failed load must not leave half of its objects behind.
 */
#include "platform/core/ContentLoader.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/EngineTest.h"

using namespace Platform;

namespace {

enum class Mood { Calm = 0, Angry = 1 };

// An asset that components refer to by name and hold through a shared pointer, so several holders
// can point at one instance.
class TestSettings : public Asset {
public:
    float strength = 1;
    Mood mood = Mood::Calm;
    // Lists the names that content may use for this type. A name that is not added here is an
    // error on load, not silently skipped.
    static void Describe(Fields<TestSettings>& f) {
        f.Add("strength", &TestSettings::strength);
        f.Add("mood", &TestSettings::mood);
    }
};

// A plain struct used as a list item. Its reference shows that object paths are resolved inside
// lists too, not just in a component's own fields.
struct Entry {
    int id = 0;
    Ref<GameObject> where;
    static void Describe(Fields<Entry>& f) {
        f.Add("id", &Entry::id);
        f.Add("where", &Entry::where);
    }
};

// Gathers many kinds of field in one component: numbers, text, a color, lists, references to
// objects and components, an asset, an enumeration and an event. The valid scenes and most of the
// broken ones below are built around it.
class Holder : public Component {
public:
    int _count = 0;
    float _speed = 0;
    std::string _label;
    Color _tint;
    std::vector<Entry> _entries;
    Ref<GameObject> _target;
    Ref<Holder> _peer;
    std::shared_ptr<TestSettings> _settings;
    Mood _mood = Mood::Calm;
    std::vector<float> _weights;
    WiredEvent<bool> _onChanged;
    // This flag and the counter below are left out of Describe, so content cannot set them; they
    // change only when Toggle or Awake really runs.
    bool toggled = false;
    int awakeCount = 0;

    void Awake() override { ++awakeCount; }
    void Toggle(bool value) { toggled = value; }
    static void Describe(Fields<Holder>& f) {
        f.Add("_count", &Holder::_count);
        f.Add("_speed", &Holder::_speed);
        f.Add("_label", &Holder::_label);
        f.Add("_tint", &Holder::_tint);
        f.Add("_entries", &Holder::_entries);
        f.Add("_target", &Holder::_target);
        f.Add("_peer", &Holder::_peer);
        f.Add("_settings", &Holder::_settings);
        f.Add("_mood", &Holder::_mood);
        f.Add("_weights", &Holder::_weights);
        f.Add("_onChanged", &Holder::_onChanged);
        // Makes the method callable by name from a wired event. A listener that names a method not
        // registered this way fails to load.
        f.Method("Toggle", &Holder::Toggle);
    }
};

class ContentTest : public Testing::EngineTest {
protected:
    // Runs before each test body, so the type names are known by the time content mentions them.
    // The registry is global, and the same names are registered again for the next test.
    ContentTest() {
        auto& registry = TypeRegistry::Global();
        registry.RegisterComponent<Holder>("Holder");
        registry.RegisterAsset<TestSettings>("TestSettings");
        // These pairs are also the full set of valid numbers: 0 and 1 load, while -1 or 1000000000
        // is rejected.
        registry.RegisterEnum<Mood>({{"Calm", 0}, {"Angry", 1}});
    }
};

TEST_F(ContentTest, AdditiveLoadCompletesOnALaterFrameWithRootsInOrder) {
    auto operation = SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    // The load must not finish inside the call itself; callers can rely on at least one frame
    // passing before the scene is there.
    EXPECT_FALSE(operation->IsDone());
    StepFrames(1);
    ASSERT_TRUE(operation->IsDone());
    Scene* scene = SceneManager::GetSceneByName("Extra");
    ASSERT_NE(scene, nullptr);
    std::vector<std::string> names;
    for (GameObject* root : scene->GetRootGameObjects())
        names.push_back(root->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Second", "Third"}));
}

TEST_F(ContentTest, FieldsReferencesAssetsAndWiredEventsAreRead) {
    Scene& scene = SceneManager::LoadSceneNow("Main", LoadSceneMode::Single);
    GameObject* a = scene.GetRootGameObjects().at(0);
    auto* holder = a->GetComponent<Holder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->_count, 3);
    EXPECT_FLOAT_EQ(holder->_speed, 2.5f);
    EXPECT_EQ(holder->_label, "hello");
    // A channel of 128 out of 255 becomes about 0.502, as colors are kept in the range 0 to 1.
    EXPECT_EQ(holder->_tint, (Color{1, 128 / 255.0f, 0, 1}));
    // The reference leads to the very object in the loaded scene, here the first child of the
    // holder's own object.
    EXPECT_EQ(holder->_target.Get(), &a->GetTransform().GetChild(0)->GetGameObject());
    ASSERT_EQ(holder->_entries.size(), 2u);
    EXPECT_EQ(holder->_entries[1].where.Get(), scene.GetRootGameObjects().at(1));
    ASSERT_TRUE(holder->_settings);
    EXPECT_EQ(holder->_settings->mood, Mood::Angry);
    EXPECT_EQ(holder->awakeCount, 1);

    Holder* peer = holder->_peer.Get();
    ASSERT_NE(peer, nullptr);
    // One call reaches two listeners: one receives the true passed here, the other was wired with
    // a fixed false and switches the second root off.
    holder->_onChanged.Invoke(true);
    EXPECT_TRUE(peer->toggled) << "the wired listener takes the event's argument";
    EXPECT_FALSE(scene.GetRootGameObjects().at(1)->IsActiveSelf()) << "the fixed argument false wins";
}

TEST_F(ContentTest, TemplateCopyReferencesPointIntoTheCopy) {
    auto source = Resources::LoadTemplate("Pair");
    ASSERT_TRUE(source);
    GameObject* first = Instantiate(source);
    // Placed away from the first copy, so the last assertion can tell that the given position was
    // used.
    GameObject* second = Instantiate(source, Vector3(0, 0, 5), Quaternion(1, 0, 0, 0));
    for (GameObject* copy : {first, second}) {
        auto* holder = copy->GetComponent<Holder>();
        ASSERT_NE(holder, nullptr);
        ASSERT_TRUE(holder->_target);
        EXPECT_TRUE(holder->_target->GetTransform().IsChildOf(&copy->GetTransform()));
        EXPECT_TRUE(holder->_peer->GetTransform().IsChildOf(&copy->GetTransform()));
    }
    // Being inside its own copy is not enough on its own; the two targets must also be different
    // objects.
    EXPECT_NE(first->GetComponent<Holder>()->_target.Get(), second->GetComponent<Holder>()->_target.Get());
    // Compares pointers, so both copies hold the same settings object, and a change made through
    // one is visible through the other.
    EXPECT_EQ(first->GetComponent<Holder>()->_settings, second->GetComponent<Holder>()->_settings)
        << "assets are shared";
    EXPECT_FLOAT_EQ(second->GetTransform().GetPosition().z, 5);
}

TEST_F(ContentTest, SingleLoadKeepsOnlySurvivingObjects) {
    SceneManager::LoadSceneNow("Main", LoadSceneMode::Single);
    GameObject& keeper = CreateObject("Keeper");
    // Has to come before the load, which destroys the objects that are not marked this way.
    GetWorld().DontDestroyOnLoad(keeper);
    GameObject& loser = CreateObject("Loser");
    // A Ref turns false once its object is destroyed, so it can still be tested after the load,
    // when the plain reference to the loser must no longer be used.
    Ref<GameObject> keeperRef(&keeper), loserRef(&loser);
    // Loads by index, and index 1 is the scene named Extra. The switch happens during the
    // following frame, hence the step.
    SceneManager::LoadScene(1);
    StepFrames(1);
    EXPECT_TRUE(keeperRef);
    EXPECT_FALSE(loserRef);
    EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "Extra");
    EXPECT_EQ(SceneManager::GetSceneByName("Main"), nullptr);
}

// One piece of broken JSON with the error it must cause. The object path and the field must match
// exactly, while message is only searched for within the full error text.
struct BadContent {
    const char* name;
    const char* json;
    const char* object;
    const char* field;
    const char* message;
};

// Found by GoogleTest through its name and signature; it makes a failure show the case's name
// instead of the raw contents of the struct.
void PrintTo(const BadContent& c, std::ostream* os) {
    *os << c.name;
}

class ContentErrors : public ContentTest, public ::testing::WithParamInterface<BadContent> {};

TEST_P(ContentErrors, NameTheFileTheObjectAndTheField) {
    const BadContent c = GetParam();
    Scene& scene = GetWorld().CreateScene("Bad", -1);
    try {
        ContentLoader::LoadSceneFromJson(nlohmann::json::parse(c.json), "scenes/Bad.json", scene, GetWorld());
        // Reached when the load succeeds. FAIL returns from the test rather than throwing, so the
        // catch below does not take it for a content error.
        FAIL() << "expected a content error";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File(), "scenes/Bad.json");
        EXPECT_EQ(e.ObjectPath(), c.object) << e.what();
        EXPECT_EQ(e.Field(), c.field) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_TRUE(scene.GetRootGameObjects().empty()) << "a failed load leaves nothing behind";
}

// Field paths count from 0: components[0]._entries[1].id is the id of the second entry in the
// first component. The object is the one that owns the faulty field, so MissingReference expects
// A/B although the path it cannot find is A/Missing. The number cases lie just outside what the
// members can hold: 5000000000 is above the int maximum of 2147483647, and 1e300 and -1e39 exceed
// a float's range of about 3.4e38. The final lambda names the tests, so each case needs a unique
// name of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentErrors,
    ::testing::Values(
        BadContent{"UnknownComponentType", R"({"objects":[{"name":"A","components":[{"type":"Nope"}]}]})",
                   "A", "components[0]", "unknown component type 'Nope'"},
        BadContent{"UnknownField",
                   R"({"objects":[{"name":"A","components":[{"type":"Holder","_cuont":1}]}]})", "A",
                   "components[0]._cuont", "unknown field"},
        BadContent{"WrongValueType",
                   R"({"objects":[{"name":"A","components":[{"type":"Holder","_count":"three"}]}]})", "A",
                   "components[0]._count", "expected a whole number"},
        BadContent{"MissingReference", R"({"objects":[{"name":"A","children":[{"name":"B","components":[
                   {"type":"Holder","_target":"A/Missing"}]}]}]})",
                   "A/B", "components[0]._target", "no object at path 'A/Missing'"},
        BadContent{
            "WrongTypeInsideAList",
            R"({"objects":[{"name":"A","components":[{"type":"Holder","_entries":[{"id":1},{"id":1.5}]}]}]})",
            "A", "components[0]._entries[1].id", "expected a whole number"},
        BadContent{"UnknownLayer", R"({"objects":[{"name":"A","layer":"Nowhere"}]})", "A", "layer",
                   "unknown layer"},
        BadContent{"MissingAsset",
                   R"({"objects":[{"name":"A","components":[{"type":"Holder","_settings":"Missing"}]}]})",
                   "A", "components[0]._settings", "no asset named 'Missing'"},
        BadContent{"UnknownWiredMethod",
                   R"({"objects":[{"name":"A","components":[{"type":"Holder","_onChanged":[
                   {"target":"A","component":"Holder","method":"Explode"}]}]}]})",
                   "A", "components[0]._onChanged[0]", "no method 'Explode'"},
        // Values that once crashed: code indexes by enumerations and sizes things by counts.
        BadContent{"EnumNumberThatIsNoValue",
                   R"({"objects":[{"name":"A","components":[{"type":"Holder","_mood":1000000000}]}]})", "A",
                   "components[0]._mood", "1000000000 is not a value of the enumeration"},
        BadContent{"NegativeEnumNumber",
                   R"({"objects":[{"name":"A","components":[{"type":"Holder","_mood":-1}]}]})", "A",
                   "components[0]._mood", "-1 is not a value"},
        BadContent{"WholeNumberBeyondInt",
                   R"({"objects":[{"name":"A","components":[{"type":"Holder","_count":5000000000}]}]})", "A",
                   "components[0]._count", "out of range"},
        BadContent{"FloatBeyondFloat",
                   R"({"objects":[{"name":"A","components":[{"type":"Holder","_speed":1e300}]}]})", "A",
                   "components[0]._speed", "expected a finite number"},
        BadContent{"FloatBeyondFloatInAList",
                   R"({"objects":[{"name":"A","components":[{"type":"Holder","_weights":[1,-1e39]}]}]})", "A",
                   "components[0]._weights[1]", "expected a finite number"},
        BadContent{"ListenerComponentAsNumber",
                   R"({"objects":[{"name":"A","components":[{"type":"Holder","_onChanged":[
                   {"target":"A","component":5,"method":"Toggle"}]}]}]})",
                   "A", "components[0]._onChanged[0]", "a listener's \"component\" is a type name"},
        BadContent{"TemplateCopyWithChildrenNotAList",
                   R"({"objects":[{"template":"Pair","children":{"name":"B"}}]})", "Pair", "children",
                   "expected a list of objects"}),
    [](const ::testing::TestParamInfo<BadContent>& info) { return std::string(info.param.name); });

TEST_F(ContentTest, TemplatesThatUseThemselvesFailWithTheChain) {
    // The chain runs from the first template to the first repeated name. LoopA uses LoopB, which
    // uses LoopA again, so three names are printed.
    const struct {
        const char* scene;
        const char* chain;
    } cases[] = {
        {R"({"objects":[{"template":"Loop"}]})", "Loop -> Loop"},
        {R"({"objects":[{"template":"LoopA"}]})", "LoopA -> LoopB -> LoopA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        Scene& scene = GetWorld().CreateScene("Cycle", -1);
        try {
            ContentLoader::LoadSceneFromJson(nlohmann::json::parse(c.scene), "scenes/Cycle.json", scene,
                                             GetWorld());
            FAIL() << "expected a content error";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.Field(), "template");
            EXPECT_NE(std::string(e.what()).find(std::string("the template uses itself: ") + c.chain),
                      std::string::npos)
                << e.what();
        }
        EXPECT_TRUE(scene.GetRootGameObjects().empty());
    }
}

// A scene of objects nested depth deep, each the only child of the one above.
nlohmann::json NestedScene(int depth) {
    nlohmann::json scene = {{"objects", nlohmann::json::array()}};
    scene["objects"].push_back({{"name", "N"}});
    // Moves down by pointer instead of recursing, so building 100000 levels needs no deep call
    // stack. The pointer stays valid because each array receives its single item before the
    // pointer moves to it.
    nlohmann::json* innermost = &scene["objects"][0];
    // Starts at 1 because the root object already counts as the first level: a depth of 1 gives
    // just the root.
    for (int i = 1; i < depth; ++i) {
        (*innermost)["children"] = nlohmann::json::array();
        (*innermost)["children"].push_back({{"name", "N"}});
        innermost = &(*innermost)["children"][0];
    }
    return scene;
}

TEST_F(ContentTest, LimitsStopRunawayContentAndTheProjectCanRaiseThem) {
    Scene& scene = GetWorld().CreateScene("Limits", -1);
    // True only if the load throws a ContentError whose text contains the message. A load that
    // succeeds gives false, and so does an error with other text.
    const auto fails = [&](const nlohmann::json& json, const std::string& message) {
        try {
            ContentLoader::LoadSceneFromJson(json, "scenes/Limits.json", scene, GetWorld());
        } catch (const ContentError& e) {
            return std::string(e.what()).find(message) != std::string::npos;
        }
        return false;
    };
    const auto weights = nlohmann::json::parse(
        R"({"objects":[{"name":"A","components":[{"type":"Holder","_weights":[1,2,3]}]}]})");
    EXPECT_TRUE(fails(NestedScene(100000), "nested more than 64 deep")) << "no stack overflow";
    // The limit itself is still allowed: 64 levels load, and the error speaks of more than 64.
    EXPECT_FALSE(fails(NestedScene(64), "nested"));
    EXPECT_FALSE(fails(weights, "list"));

    // The new limits apply from the next load on. The same three weights now exceed 2, while 150
    // levels, too deep for the default of 64, fit under 200.
    ProjectSettings::Set(nlohmann::json::parse(R"({"contentLimits": {"listLength": 2, "nesting": 200}})"));
    EXPECT_TRUE(fails(weights, "the list holds 3 items, more than 2"));
    EXPECT_FALSE(fails(NestedScene(150), "nested"));

    // A limit of the wrong type is an error under its own name, even though the content being
    // loaded is fine.
    ProjectSettings::Set(nlohmann::json::parse(R"({"contentLimits": {"listLength": "many"}})"));
    EXPECT_TRUE(fails(weights, "contentLimits.listLength"));
}

TEST_F(ContentTest, BrokenSceneFileNamesItself) {
    try {
        SceneManager::LoadSceneNow("Broken", LoadSceneMode::Additive);
        FAIL();
    } catch (const ContentError& e) {
        // The path is derived from the scene's name, and the JSON parser's failure arrives as a
        // ContentError, so callers need to catch just one type.
        EXPECT_EQ(e.File(), "scenes/Broken.json");
        EXPECT_NE(std::string(e.what()).find("not valid JSON"), std::string::npos);
    }
}

} // namespace

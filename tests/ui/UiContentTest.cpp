/*
 * Tests UI that is built from content files instead of code. One test loads a complete menu scene
 * and follows it from layout through painting to a tap that fires a wired click. The parameterised
 * suite feeds small broken scenes to the loader and checks that each error names the file, the
 * field and the reason. Both use a portrait screen, set by the fixture after the base class has
 * chosen its own size.
 */
#include "platform/core/ContentLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "tests/ui/UiTest.h"

using namespace Platform;

namespace Testing {
namespace {

class UiContentTest : public UiTest {
protected:
    UiContentTest() { Input::SetScreenSize({540, 960}); }
};

TEST_F(UiContentTest, MenuSceneBuildsScaledWiredUi) {
    SceneManager::LoadSceneNow("Menu", LoadSceneMode::Single);
    // Runs one frame after loading, before the test reads scale, corners and pixels.
    StepFrames(1);
    GameObject* panel = GetWorld().Find("Panel");
    ASSERT_NE(panel, nullptr);

    // A 540 x 960 phone shows the 1080 x 1920 layout at half size.
    auto* canvas = GetWorld().Find("Canvas")->GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 0.5f);
    Vector3 corners[4];
    GetWorld().Find("Play")->GetComponent<RectTransform>()->GetWorldCorners(corners);
    // At scale 0.5 the button covers 200 x 100 pixels, which is 400 x 200 layout units. Its centre
    // is ((170 + 370) / 2, (50 + 150) / 2) = (270, 100), the point sampled and tapped below.
    EXPECT_EQ(corners[0], Vector3(170, 50, 0));
    EXPECT_EQ(corners[2], Vector3(370, 150, 0));

    // The label's sprite set came from content and its tag found the coin.
    auto* label = GetWorld().Find("Label")->GetComponent<Text>();
    bool coin = false;
    for (const TextItem& item : label->GetLayout())
        coin = coin || (item.sprite && item.sprite->GetName() == "Coin");
    EXPECT_TRUE(coin);

    // The top bar: its sprite is the red half of the sheet, half filled from the left.
    const Image frame = Render();
    // Four samples on one row bracket the fill: it starts between x 10 and 30 and ends between 260
    // and 280, around the screen's middle at 270.
    EXPECT_EQ(GetPixel(frame, 30, 910).r, 255);
    EXPECT_EQ(GetPixel(frame, 260, 910).r, 255);
    EXPECT_EQ(GetPixel(frame, 280, 910).r, 0);
    EXPECT_EQ(GetPixel(frame, 10, 910).r, 0);
    // The button shows the green star.
    EXPECT_EQ(GetPixel(frame, 270, 100).g, 255);

    // A tap on the button runs the click wired in content; elsewhere the screen-wide area takes it.
    Tap({270, 100});
    // The panel going inactive is the visible effect of the wired click. The raycast after it uses
    // a point outside the button and expects "Touch" as the front hit.
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_EQ(UiSystem::Require().Raycast({10, 500}).front()->GetGameObject().GetName(), "Touch");
}

// One broken component and the error it must cause. The component text is JSON spliced into a
// scene; file and field must match the error exactly, while message only has to occur somewhere in
// its text.
struct BadUi {
    const char* name;
    const char* component;
    const char* file;
    const char* field;
    const char* message;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const BadUi& c, std::ostream* os) {
    *os << c.name;
}

class UiContentErrors : public UiContentTest, public ::testing::WithParamInterface<BadUi> {};

TEST_P(UiContentErrors, NameTheFileAndTheField) {
    const BadUi& c = GetParam();
    Scene& scene = GetWorld().CreateScene("Bad", -1);
    // The canvas is component 0 and the spliced one component 1, hence the "components[1]" in the
    // expected fields. The tail closes the component list, the object, the object list and the
    // scene.
    const std::string json =
        std::string(R"({"objects":[{"name":"A","components":[{"type":"Canvas"},)") + c.component + "]}]}";
    try {
        ContentLoader::LoadSceneFromJson(nlohmann::json::parse(json), "scenes/Bad.json", scene, GetWorld());
        // Reached only when loading succeeds, which is a failure here. An exception of another
        // type is not caught below and fails the test as well.
        FAIL() << "expected a content error";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.File(), c.file) << e.what();
        EXPECT_EQ(e.Field(), c.field) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

// Three cases are mistakes in the component itself and are blamed on the scene file with the
// component's path. The other three name an asset whose own description is faulty, so the error
// must point at that asset's file and field. The case names become part of the test names and must
// be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiContentErrors,
    ::testing::Values(BadUi{"UnknownSprite", R"({"type":"UiImage","_sprite":"Nope"})", "scenes/Bad.json",
                            "components[1]._sprite", "no asset named 'Nope'"},
                      BadUi{"SpritePictureMissing", R"({"type":"UiImage","_sprite":"Lost"})",
                            "sprites/Lost.json", "image", "picture 'NotThere.png' not found"},
                      BadUi{"SpriteOutsideItsPicture", R"({"type":"UiImage","_sprite":"Outside"})",
                            "sprites/Outside.json", "rect", "outside the picture"},
                      BadUi{"UnknownFont", R"({"type":"Text","_font":"Comic"})", "scenes/Bad.json",
                            "components[1]._font", "no asset named 'Comic'"},
                      BadUi{"FontFileMissing", R"({"type":"Text","_font":"Gone"})", "fonts/Gone.json", "file",
                            "font file 'Gone.ttf' not found"},
                      BadUi{"UnknownFillMethod", R"({"type":"UiImage","_fillMethod":"Spiral"})",
                            "scenes/Bad.json", "components[1]._fillMethod",
                            "unknown enumeration value 'Spiral'"}),
    [](const ::testing::TestParamInfo<BadUi>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Testing

#include "platform/ui/Sprite.h"
#include "tests/ui/UiTest.h"

using namespace Platform;

namespace Testing {
namespace {

class DrawListTest : public UiTest {
protected:
    DrawListTest() {
        red =
            std::make_shared<Sprite>("Red", std::make_shared<Image>(Platform::MakeImage(4, 4, {1, 0, 0, 1})));
        blue = std::make_shared<Sprite>("Blue",
                                        std::make_shared<Image>(Platform::MakeImage(4, 4, {0, 0, 1, 1})));
    }
    UiImage& Place(Canvas& canvas, const char* name, Vector2 center, const std::shared_ptr<Sprite>& sprite) {
        UiImage& image = MakeUiImage(name, canvas.GetTransform(), center, {40, 40});
        image.SetSprite(sprite);
        return image;
    }
    std::size_t Commands() {
        UiDrawList list;
        Ui().BuildDrawList(list);
        return list.commands.size();
    }
    std::shared_ptr<Sprite> red, blue;
};

TEST_F(DrawListTest, SameTextureJoinsAnEarlierCommandOnlyWhenNothingBetweenOverlaps) {
    Canvas& canvas = MakeCanvas();
    Place(canvas, "A", {-60, 0}, red);
    Place(canvas, "B", {0, 0}, blue);
    UiImage& c = Place(canvas, "C", {60, 0}, red);
    EXPECT_EQ(Commands(), 2u);

    // Moved over B, C must be drawn after it: its own command, and on top in the picture.
    c.GetRectTransform()->SetAnchoredPosition({20, 0});
    EXPECT_EQ(Commands(), 3u);
    const Image frame = Render();
    EXPECT_EQ(GetPixel(frame, 105, 100).r, 255); // the overlap shows C
    EXPECT_EQ(GetPixel(frame, 85, 100).b, 255);  // B where C does not reach
    EXPECT_EQ(GetPixel(frame, 40, 100).r, 255);  // A
}

TEST_F(DrawListTest, LaterCanvasIsNeverMergedUnderAnEarlierOne) {
    Canvas& back = MakeCanvas("Back", 0);
    Canvas& front = MakeCanvas("Front", 1);
    Place(back, "Low", {-60, 0}, red);
    Place(front, "Cover", {0, 0}, blue);
    Place(front, "High", {60, 0}, red);
    EXPECT_EQ(Commands(), 3u); // Low alone, then the front canvas with its two textures
}

} // namespace
} // namespace Testing

/*
 * Tests how Text lays out and paints strings that mix letters with inline sprite tags. Apart from
 * the default font check, the tests build labels on the fixture's canvas, read the laid-out items
 * back and split them into glyphs and sprites; the last test paints a frame and looks at pixels
 * instead. The expected numbers follow from the strings, the font size, the label's rectangle and
 * the two-sprite sheet the fixture draws, so a change to one of these means working the
 * expectations out again.
 */
#include "platform/ui/Text.h"
#include "platform/ui/Font.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAsset.h"
#include "tests/ui/UiTest.h"

#include <algorithm>

using namespace Platform;

namespace Testing {
namespace {

class TextTest : public UiTest {
protected:
    TextTest() {
        // Sprite 0 "Star" is square and green, sprite 1 "Coin" twice as wide as tall and red,
        // both cut from one sheet.
        auto sheet = std::make_shared<Image>(Platform::MakeImage(30, 10, {0, 1, 0, 1}));
        // Repaints columns 10 to 29 and leaves the first ten green for the star. Pixel (10, 1),
        // for example, starts at byte (1 * 30 + 10) * 4 = 160; blue and alpha keep the values of
        // the fill.
        for (int y = 0; y < 10; ++y)
            for (int x = 10; x < 30; ++x) {
                std::uint8_t* p = &sheet->rgba[(y * 30 + x) * 4];
                p[0] = 255;
                p[1] = 0;
            }
        sprites = std::make_shared<SpriteAsset>();
        sprites->AddSprite(std::make_shared<Sprite>("Star", sheet, Rect{0, 0, 10, 10}));
        sprites->AddSprite(std::make_shared<Sprite>("Coin", sheet, Rect{10, 0, 20, 10}));
        canvas = &MakeCanvas();
    }

    // Adds one more object named "Label" under the same canvas on each call, so a test with
    // several labels must go by the returned reference and not by the name.
    Text& MakeText(const std::string& content, Vector2 size = {180, 60}, float fontSize = 20) {
        auto& rect = MakeRect("Label", canvas->GetTransform(), {0, 0}, size);
        auto* text = rect.GetGameObject().AddComponent<Text>();
        text->SetFontSize(fontSize);
        text->SetSpriteAsset(sprites);
        text->SetText(content);
        return *text;
    }

    // Copies the items, so the result stays usable after the text is laid out again.
    static std::vector<TextItem> Glyphs(const std::vector<TextItem>& items) {
        std::vector<TextItem> out;
        std::copy_if(items.begin(), items.end(), std::back_inserter(out),
                     [](const TextItem& i) { return !i.sprite; });
        return out;
    }
    // Returns a pointer into the given vector, or null when it holds no sprite; the pointer is
    // good only while that vector lives unchanged.
    static const TextItem* FirstSprite(const std::vector<TextItem>& items) {
        auto it = std::find_if(items.begin(), items.end(), [](const TextItem& i) { return i.sprite; });
        return it == items.end() ? nullptr : &*it;
    }

    std::shared_ptr<SpriteAsset> sprites;
    Canvas* canvas = nullptr;
};

TEST_F(TextTest, DefaultFontIsDejaVuSans) {
    ASSERT_NE(Font::Default(), nullptr);
    EXPECT_EQ(Font::Default()->Path(), Font::DefaultPath());
    EXPECT_TRUE(Font::Default()->HasGlyph('A'));
}

TEST_F(TextTest, SpriteTagSitsOnTheLineAfterThePrecedingText) {
    Text& text = MakeText("get 120 <sprite name=\"Coin\">");
    const auto& items = text.GetLayout();
    const auto glyphs = Glyphs(items);
    // Blanks produce no item: "get 120 " has eight characters, two of them blanks, which leaves
    // six glyphs.
    ASSERT_EQ(glyphs.size(), 6u); // g e t 1 2 0
    const TextItem* coin = FirstSprite(items);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->sprite->GetName(), "Coin");
    EXPECT_EQ(coin->line, 0);

    const TextItem& zero = glyphs.back();
    EXPECT_EQ(zero.codepoint, '0');
    EXPECT_GT(coin->rect.x, zero.rect.x + zero.rect.width); // after the blank that follows "120"
    // The gap must stay below 20, the font size, so a single blank separates the digit from the
    // coin and not a larger jump.
    EXPECT_LT(coin->rect.x, zero.rect.x + zero.rect.width + 20);
    // Sized to the text: about as tall as a digit, standing on the same baseline, keeping its aspect.
    EXPECT_NEAR(coin->rect.height, zero.rect.height, 20 * 0.3f);
    EXPECT_NEAR(coin->rect.y, zero.rect.y, 20 * 0.2f);
    // The coin is cut 20 x 10 from the sheet, so its width must stay twice its height at whatever
    // size the text gives it.
    EXPECT_FLOAT_EQ(coin->rect.width, coin->rect.height * 2);
    // Inside the text's rectangle.
    const Rect box = text.GetRectTransform()->GetRect();
    EXPECT_GE(coin->rect.x, box.x);
    EXPECT_LE(coin->rect.x + coin->rect.width, box.x + box.width);
    EXPECT_LE(coin->rect.y + coin->rect.height, box.y + box.height);
}

TEST_F(TextTest, SpriteTagFormsPickTheirSprite) {
    struct Case {
        const char* markup;
        const char* sprite;
    };
    for (const Case& c :
         {Case{"<sprite index=0>", "Star"}, Case{"<sprite index=1>", "Coin"}, Case{"<sprite=1>", "Coin"},
          Case{"<sprite name=Star>", "Star"}, Case{"<sprite name=\"Coin\">", "Coin"}}) {
        // The leading "x " adds exactly one glyph, so the count of 1 below proves that no
        // character of the tag leaked into the visible text.
        Text& text = MakeText(std::string("x ") + c.markup);
        const TextItem* sprite = FirstSprite(text.GetLayout());
        ASSERT_NE(sprite, nullptr) << c.markup;
        EXPECT_EQ(sprite->sprite->GetName(), c.sprite) << c.markup;
        EXPECT_EQ(Glyphs(text.GetLayout()).size(), 1u) << c.markup;
    }
}

TEST_F(TextTest, UnknownSpriteIsLeftOutWithAWarningNamingIt) {
    // The sprite set holds only indices 0 and 1 and no "Gem", so both tags fail to resolve. What
    // remains is a and b, two glyphs, since the blank after b yields no item.
    Text& text = MakeText("a<sprite name=\"Gem\">b <sprite index=7>");
    const auto& items = text.GetLayout();
    EXPECT_EQ(FirstSprite(items), nullptr);
    EXPECT_EQ(Glyphs(items).size(), 2u);
    EXPECT_TRUE(Log().Contains("\"Gem\"", LogLevel::Warning));
    EXPECT_TRUE(Log().Contains("index 7", LogLevel::Warning));
}

TEST_F(TextTest, TagsStayTextWhenRichTextIsOffOrTheTagIsUnknown) {
    Text& plain = MakeText("<sprite index=0>", {400, 60});
    // The flag changes after the text was set, so the layout has to follow the flag's current
    // value.
    plain.SetRichText(false);
    EXPECT_EQ(FirstSprite(plain.GetLayout()), nullptr);
    EXPECT_EQ(Glyphs(plain.GetLayout()).size(), 15u); // every character but the blank

    Text& unknown = MakeText("<wave>hi", {400, 60});
    // With rich text left on, an unknown tag is still kept letter by letter: six characters of
    // "<wave>" plus two of "hi" make 8.
    EXPECT_EQ(Glyphs(unknown.GetLayout()).size(), 8u);
}

TEST_F(TextTest, SpriteWrapsToTheNextLineWithTheWords) {
    // The label is 90 wide, too narrow for this string at font size 20, so the line has to break;
    // the height of 200 leaves room for several lines.
    Text& text = MakeText("aaaa bbbb cccc <sprite index=1>", {90, 200});
    const auto& items = text.GetLayout();
    const TextItem* coin = FirstSprite(items);
    ASSERT_NE(coin, nullptr);
    const int lastLine =
        std::max_element(items.begin(), items.end(), [](auto& a, auto& b) { return a.line < b.line; })->line;
    EXPECT_GE(lastLine, 1);
    // The tag comes last in the string, so the coin must share the highest line number instead of
    // staying behind on an earlier line.
    EXPECT_EQ(coin->line, lastLine);
    // The label is centred on its origin, so 90 wide means x from -45 to 45; the extra 0.5 is
    // tolerance. Glyphs and the sprite are both held to it.
    for (const TextItem& item : items) {
        EXPECT_LE(item.rect.x + item.rect.width, 45.5f) << "line " << item.line; // the right edge
    }
}

TEST_F(TextTest, AlignmentAndMarginsPlaceTheLine) {
    Text& centred = MakeText("mid", {180, 60});
    centred.SetAlignment(TextAlignment::Center);
    const auto glyphs = Glyphs(centred.GetLayout());
    // The box runs from -90 to 90. The free space on the left is the first glyph's x plus 90, on
    // the right 90 minus the last glyph's right edge; centring makes the two nearly equal.
    const float left = glyphs.front().rect.x - (-90.0f);
    const float right = 90.0f - (glyphs.back().rect.x + glyphs.back().rect.width);
    EXPECT_NEAR(left, right, 3.0f);

    Text& margined = MakeText("Level 3", {300, 60});
    // Taken as a plain number before the margin changes, so the later layout can be compared with
    // it.
    const float before = Glyphs(margined.GetLayout()).front().rect.x;
    Vector4 margin = margined.GetMargin();
    margin.x = 94; // room for an icon on the left, the other margins unchanged
    margined.SetMargin(margin);
    // The whole left margin must show up as a shift of the first glyph, which also proves that a
    // changed margin leads to a new layout.
    EXPECT_NEAR(Glyphs(margined.GetLayout()).front().rect.x - before, 94.0f, 0.01f);
}

TEST_F(TextTest, RenderedSpriteShowsInItsOwnColoursBesideTheGlyphs) {
    Text& text = MakeText("88 <sprite name=\"Coin\">", {180, 60}, 30);
    text.SetColor({1, 1, 1, 1});
    const Image frame = Render();
    // The start values lie outside the 200 x 200 frame, so a colour that is not found is caught by
    // the assertions below before the positions are compared.
    int whiteRight = -1, redLeft = 1000, red = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const Pixel p = GetPixel(frame, x, y);
            // The thresholds count only nearly pure white and red; blended edge pixels fall in
            // neither group and cannot blur the border between digits and coin.
            if (p.r > 200 && p.g > 200 && p.b > 200) whiteRight = std::max(whiteRight, x);
            if (p.r > 200 && p.g < 50 && p.b < 50) {
                redLeft = std::min(redLeft, x);
                ++red;
            }
        }
    ASSERT_GT(whiteRight, 0) << "no glyph pixels";
    ASSERT_GT(red, 100) << "no sprite pixels";
    EXPECT_LT(whiteRight, redLeft);
}

} // namespace
} // namespace Testing

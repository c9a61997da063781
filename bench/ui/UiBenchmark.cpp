/*
 * Measures how long the UI system takes to turn a populated canvas into a draw list. GameScreen
 * fills an engine's world with bars, arrows and labels, and keeps pointers to the texts that a
 * benchmark may rewrite. Both benchmarks build that screen once, then clear and rebuild one draw
 * list per iteration. The first leaves the screen alone, while the second sets new texts inside
 * the timed loop, so the gap between them shows what changing text costs.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAsset.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

#include <benchmark/benchmark.h>

using namespace Platform;

namespace {

// A game screen's worth of UI: 30 health bars apart (two fills and a number each), a column of
// arrows, a progress bar with labels and a money counter with an inline icon.
struct GameScreen {
    // Sprites and the sprite asset must exist before any element is made, because Fill() and
    // Label() hand them to the components they create.
    explicit GameScreen(Engine& engine) : world(engine.GetWorld()) {
        auto sheet = std::make_shared<Image>();
        sheet->width = sheet->height = 64;
        // Four bytes per pixel, all 255, give an opaque white sheet. Both sprites cut separate
        // areas from it and so share one image.
        sheet->rgba.assign(64 * 64 * 4, 255);
        icon = std::make_shared<Sprite>("Coin", sheet, Platform::Rect{0, 0, 32, 32});
        bar = std::make_shared<Sprite>("Bar", sheet, Platform::Rect{32, 0, 32, 8});
        icons = std::make_shared<SpriteAsset>();
        // The coin is the only sprite added, so it is the one that index 0 in the money text
        // refers to.
        icons->AddSprite(icon);

        GameObject& root = world.CreateObject("Canvas");
        root.AddComponent<Canvas>();
        for (int i = 0; i < 30; ++i) {
            // Six columns and five rows. Bar 17 sits at x = -400 + 5 * 140 = 300 and y = -300 + 2
            // * 50 = -200; the steps exceed the 120 by 30 size, so the bars stay apart.
            RectTransform& holder = Element("HealthBar", root.GetTransform(),
                                            {-400.0f + (i % 6) * 140, -300.0f + (i / 6) * 50}, {120, 30});
            Fill(holder, 0.8f);
            Fill(holder, 0.6f);
            texts.push_back(&Label(holder, "100"));
        }
        RectTransform& column = Element("Arrows", root.GetTransform(), {-500, 0}, {60, 600});
        column.GetGameObject().AddComponent<VerticalLayoutGroup>()->SetSpacing(8);
        for (int i = 0; i < 8; ++i) {
            // The arrows share one position because spacing is left to the column's layout group:
            // 8 * 50 + 7 * 8 = 456 fits in the height of 600.
            RectTransform& arrow = Element("Arrow", column.GetTransform(), {0, 0}, {50, 50});
            arrow.GetGameObject().AddComponent<UiImage>()->SetSprite(icon);
        }
        RectTransform& progress = Element("Progress", root.GetTransform(), {0, 850}, {800, 60});
        Fill(progress, 0.4f);
        Label(progress, "Level 12");
        money = &Label(Element("Money", root.GetTransform(), {350, 850}, {300, 80}), "1200 <sprite index=0>");
    }

    RectTransform& Element(const char* name, Transform& parent, Vector2 at, Vector2 size) {
        auto* rect = world.CreateObject(name, &parent).AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return *rect;
    }
    // Adds a child as large as its parent, so two fills on one holder cover the same area and
    // differ only in amount.
    void Fill(RectTransform& parent, float amount) {
        auto* image = Element("Fill", parent.GetTransform(), {0, 0}, parent.GetSizeDelta())
                          .GetGameObject()
                          .AddComponent<UiImage>();
        image->SetSprite(bar);
        image->SetType(ImageType::Filled);
        image->SetFillMethod(FillMethod::Horizontal);
        image->SetFillAmount(amount);
    }
    Text& Label(RectTransform& parent, const char* content) {
        auto* text = Element("Text", parent.GetTransform(), {0, 0}, parent.GetSizeDelta())
                         .GetGameObject()
                         .AddComponent<Text>();
        text->SetSpriteAsset(icons);
        text->SetText(content);
        return *text;
    }

    World& world;
    std::shared_ptr<Sprite> icon, bar;
    std::shared_ptr<SpriteAsset> icons;
    // Holds just the health numbers; the "Level 12" label is left out and keeps its text. The
    // pointers refer to components in the engine's world, so the engine must outlive this struct.
    std::vector<Text*> texts;
    Text* money = nullptr;
};

// Building the frame's UI draw list when nothing changed.
void BM_BuildGameScreen(benchmark::State& state) {
    LogCapture quiet;
    Engine engine(EngineOptions{});
    GameScreen screen(engine);
    UiSystem& ui = UiSystem::Require();
    UiDrawList list;
    for (auto _ : state) {
        // Without clearing, each pass would add to the last one, and the counters after the loop
        // would no longer describe a single frame.
        list.Clear();
        ui.BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["draw_commands"] = static_cast<double>(list.commands.size());
    state.counters["triangles"] = static_cast<double>(list.indices.size() / 3);
}
BENCHMARK(BM_BuildGameScreen)->Unit(benchmark::kMicrosecond);

// The same with every health number and the money counter rewritten each frame, as in a fight.
void BM_BuildGameScreenWithChangingTexts(benchmark::State& state) {
    LogCapture quiet;
    Engine engine(EngineOptions{});
    GameScreen screen(engine);
    UiSystem& ui = UiSystem::Require();
    UiDrawList list;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // The numbers run from 0 to 99 and wrap, so each label gets a different string from the
        // frame before: 99 is followed by 0.
        for (Text* text : screen.texts)
            text->SetText(std::to_string(frame % 100));
        screen.money->SetText(std::to_string(frame) + " <sprite index=0>");
        list.Clear();
        ui.BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["draw_commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_BuildGameScreenWithChangingTexts)->Unit(benchmark::kMicrosecond);

} // namespace

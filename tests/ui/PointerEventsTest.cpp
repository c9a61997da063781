/*
 * Feeds presses, moves and releases to the UI and checks which objects receive which pointer
 * events, in what order and with what positions. Small handler components write what they get into
 * one journal owned by the fixture, so events of different objects can be compared as a single
 * sequence; other tests use local handlers that move, reparent or destroy their own object. Each
 * test builds its scene and steps a frame before the first press, and steps frames again after raw
 * pointer input before it reads the results.
 */
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Button.h"
#include "tests/ui/UiTest.h"

#include <string>
#include <vector>

using namespace Platform;

namespace Testing {
namespace {

// Writes every pointer event it gets as "<object> <event> x,y" into a shared journal.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
public:
    // Must point to a journal before the first event arrives, since Write uses it without a check.
    std::vector<std::string>* journal = nullptr;
    // Turned off for objects whose hover events would only clutter the expected sequence.
    bool logEnterExit = true;

    void OnPointerDown(PointerEventData& e) override { Write("down", e); }
    void OnPointerUp(PointerEventData& e) override { Write("up", e); }
    void OnPointerClick(PointerEventData& e) override { Write("click", e); }
    void OnPointerEnter(PointerEventData& e) override {
        if (logEnterExit) Write("enter", e);
    }
    void OnPointerExit(PointerEventData& e) override {
        if (logEnterExit) Write("exit", e);
    }
    void OnBeginDrag(PointerEventData& e) override { Write("begin", e); }
    void OnDrag(PointerEventData& e) override { Write("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Write("end", e); }
    void OnDrop(PointerEventData& e) override { Write("drop", e); }

private:
    // Coordinates are cut to whole numbers, so expected strings can be written by hand, such as
    // "Icon down 50,100". The position is the one carried by the event, not the object's own.
    void Write(const char* what, const PointerEventData& e) {
        journal->push_back(GetGameObject().GetName() + " " + what + " " + std::to_string(int(e.position.x)) +
                           "," + std::to_string(int(e.position.y)));
    }
};

// Downs only, without enter and exit noise.
class PressLog : public Component, public IPointerDownHandler {
public:
    // Has to be set before the first press, as Listen does.
    std::vector<std::string>* journal = nullptr;
    void OnPointerDown(PointerEventData&) override { journal->push_back(GetGameObject().GetName()); }
};

// Gives tests two ways to watch an object: Listen for the names of pressed objects and Record for
// the full event sequence. Both write to the same journal, so the order between objects is kept.
class PointerEventsTest : public UiTest {
protected:
    PressLog& Listen(GameObject& object) {
        auto* log = object.AddComponent<PressLog>();
        log->journal = &journal;
        return *log;
    }
    Recorder& Record(GameObject& object, bool enterExit = true) {
        auto* recorder = object.AddComponent<Recorder>();
        recorder->journal = &journal;
        recorder->logEnterExit = enterExit;
        return *recorder;
    }
    // Clears the journal first, so that a test can compare it with the receivers of this one press
    // alone.
    void Press(Vector2 at) {
        journal.clear();
        Tap(at);
    }

    // The handler components keep its address, so it has to stay valid for as long as they can
    // receive events.
    std::vector<std::string> journal;
};

// Touch is made first and so lies at the back. It has zero alpha and still takes presses: what
// decides is the raycast flag, not visibility of the colour. The button's centre is 20 right and
// 20 up from the panel's, so it covers 100..140 on both axes, and the label covers it exactly.
TEST_F(PointerEventsTest, PressesGoToTheTopMostRaycastTargetAndFallBackToTheScreenWideElement) {
    Canvas& canvas = MakeCanvas();
    // The touch area fills the screen behind everything; the panel and its button sit in front.
    UiImage& touch = MakeUiImage("Touch", canvas.GetTransform(), {0, 0}, {200, 200}, {1, 1, 1, 0});
    UiImage& panel = MakeUiImage("Panel", canvas.GetTransform(), {0, 0}, {100, 100});
    UiImage& button = MakeUiImage("Button", panel.GetTransform(), {20, 20}, {40, 40});
    UiImage& label = MakeUiImage("Label", button.GetTransform(), {0, 0}, {40, 40});
    label.SetRaycastTarget(false); // a caption over the button must not steal its presses
    Listen(touch.GetGameObject());
    Listen(panel.GetGameObject());
    Listen(button.GetGameObject());
    // The label listens too, so a stolen press would show up in the journal as "Label".
    Listen(label.GetGameObject());
    StepFrames(1);

    struct Case {
        Vector2 at;
        const char* receiver;
    };
    // One point for each layer from front to back, and then the bottom-right pixel of the screen,
    // which must still belong to the full-size element.
    for (const Case& c : {Case{{120, 120}, "Button"}, Case{{60, 60}, "Panel"}, Case{{10, 190}, "Touch"},
                          Case{{199, 0}, "Touch"}}) {
        Press(c.at);
        EXPECT_EQ(journal, std::vector<std::string>{c.receiver}) << c.at.x << "," << c.at.y;
    }

    // Without the raycast-target flag the panel lets presses through to the touch area.
    panel.SetRaycastTarget(false);
    Press({60, 60});
    EXPECT_EQ(journal, std::vector<std::string>{"Touch"});
    // Hidden elements take nothing.
    button.GetGameObject().SetActive(false);
    // The press skips the panel as well, because its flag is still off from the step above. The
    // label goes unhit along with its hidden parent.
    Press({120, 120});
    EXPECT_EQ(journal, std::vector<std::string>{"Touch"});
}

TEST_F(PointerEventsTest, HigherSortingOrderCanvasIsInFrontWhateverTheCreationOrder) {
    // The popup is made first on purpose: if creation order decided, the later game canvas would
    // cover it and take the press at the centre.
    Canvas& popup = MakeCanvas("Popup", 5);
    Canvas& game = MakeCanvas("Game", 0);
    Listen(MakeUiImage("Dialog", popup.GetTransform(), {0, 0}, {100, 100}).GetGameObject());
    Listen(MakeUiImage("Field", game.GetTransform(), {0, 0}, {200, 200}).GetGameObject());
    StepFrames(1);
    Press({100, 100});
    EXPECT_EQ(journal, std::vector<std::string>{"Dialog"});
    Press({10, 10});
    EXPECT_EQ(journal, std::vector<std::string>{"Field"});
}

TEST_F(PointerEventsTest, EventsBubbleToTheNearestParentWithAHandler) {
    Canvas& canvas = MakeCanvas();
    UiImage& cell = MakeUiImage("Cell", canvas.GetTransform(), {0, 0}, {100, 100});
    // The icon has no handler and lies over the middle of the cell, so the press hits the icon
    // first and has to climb to its parent.
    MakeUiImage("Icon", cell.GetTransform(), {0, 0}, {50, 50});
    Listen(cell.GetGameObject());
    StepFrames(1);
    Press({100, 100});
    EXPECT_EQ(journal, std::vector<std::string>{"Cell"});
}

TEST_F(PointerEventsTest, DragSequenceReportsEveryStepWithScreenPositions) {
    Canvas& canvas = MakeCanvas();
    UiImage& slot = MakeUiImage("Slot", canvas.GetTransform(), {50, 0}, {60, 60});  // 120..180
    UiImage& icon = MakeUiImage("Icon", canvas.GetTransform(), {-50, 0}, {60, 60}); // 20..80
    Record(slot.GetGameObject());
    Record(icon.GetGameObject(), false);
    StepFrames(1);

    PointerDown({50, 100});
    // The press must be handled while the icon still takes hits. If the flag were cleared before
    // this frame, the press would not find the icon and no drag would follow.
    StepFrames(1);
    // The held icon lets hits through so the slot below the finger notices it (as an editor does).
    icon.SetRaycastTarget(false);
    // 5 pixels of travel leave no entry in the journal; the move to 90 makes it 40 and starts the
    // drag.
    PointerMove({55, 100}); // under the threshold: no drag yet
    StepFrames(1);
    PointerMove({90, 100});
    PointerMove({150, 100});
    StepFrames(1);
    PointerMove({100, 100});
    PointerMove({150, 110});
    StepFrames(1);
    PointerUp({150, 110});
    StepFrames(1);

    // The icon keeps getting drag events although it no longer takes hits, because the press ties
    // the pointer to it. The move that starts the drag reports begin and then drag at the same
    // position. On later moves the slot's enter or exit comes before the icon's drag. The release
    // gives up, drop and end in that order, with no click, and then the slot's exit, since a
    // lifted finger hovers over nothing.
    const std::vector<std::string> expected = {
        "Icon down 50,100",  "Icon begin 90,100", "Icon drag 90,100",  "Slot enter 150,100",
        "Icon drag 150,100", "Slot exit 100,100", "Icon drag 100,100", "Slot enter 150,110",
        "Icon drag 150,110", "Icon up 150,110",   "Slot drop 150,110", "Icon end 150,110",
        "Slot exit 150,110"};
    EXPECT_EQ(journal, expected);
}

TEST_F(PointerEventsTest, DragReportsDeltasAndThePressPosition) {
    Canvas& canvas = MakeCanvas();
    UiImage& icon = MakeUiImage("Icon", canvas.GetTransform(), {0, 0}, {100, 100});
    // Handles drags only: an object needs no press handler to be dragged.
    struct Mover : Component, IDragHandler {
        std::vector<Vector2> deltas;
        // Starts at a value no press here can have, so a drag that never arrives cannot pass for a
        // correct position.
        Vector2 pressedAt{-1, -1};
        void OnDrag(PointerEventData& e) override {
            deltas.push_back(e.delta);
            pressedAt = e.pressPosition;
            // Follow the finger, as a dragged icon does.
            GetTransform().SetPosition({e.position.x, e.position.y, 0});
        }
    };
    auto* mover = icon.GetGameObject().AddComponent<Mover>();
    StepFrames(1);
    PointerDown({100, 100});
    PointerMove({120, 100});
    PointerMove({130, 90});
    StepFrames(1);
    // Both moves are queued within one frame and still arrive one by one. The first delta is the
    // full 20 from the press, with nothing taken off for the drag threshold.
    EXPECT_EQ(mover->deltas, (std::vector<Vector2>{{20, 0}, {10, -10}}));
    EXPECT_EQ(mover->pressedAt, Vector2(100, 100));
    // The moved Transform is the element's placement: its anchored position follows.
    StepFrames(1);
    // The icon's centre is at (130, 90) and its anchor at the screen's centre (100, 100), which
    // leaves (30, -10).
    EXPECT_EQ(icon.GetRectTransform()->GetAnchoredPosition(), Vector2(30, -10));
}

TEST_F(PointerEventsTest, DraggedIconLiftedToATopLayerReturnsToItsCell) {
    Canvas& canvas = MakeCanvas();
    RectTransform& cell = MakeRect("Cell", canvas.GetTransform(), {-50, -50}, {40, 40}); // centre 50,50
    // Made after the cell and so in front of it; a lifted icon is drawn and hit above the cells.
    RectTransform& top = MakeRect("DragLayer", canvas.GetTransform(), {0, 0}, {200, 200});
    UiImage& icon = MakeUiImage("Icon", cell.GetTransform(), {0, 0}, {40, 40});
    // Moves its object to the layer for the length of a drag and then back. The layer has to be
    // set before the drag starts; home is filled in at the start and used at the end.
    struct Lift : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
        Transform* layer = nullptr;
        Transform* home = nullptr;
        void OnBeginDrag(PointerEventData&) override {
            home = GetTransform().GetParent();
            GetTransform().SetParent(layer); // stays where it is on screen
        }
        void OnDrag(PointerEventData& e) override {
            // Depth is kept, since the pointer supplies only x and y.
            const float z = GetTransform().GetPosition().z;
            GetTransform().SetPosition({e.position.x, e.position.y, z});
        }
        void OnEndDrag(PointerEventData&) override {
            GetTransform().SetParent(home);
            // Changing the parent keeps the place on screen, so without this reset the icon would
            // stay where it was dropped instead of snapping to the middle of its cell.
            GetTransform().SetLocalPosition({0, 0, 0});
        }
    };
    auto* lift = icon.GetGameObject().AddComponent<Lift>();
    lift->layer = &top.GetTransform();
    StepFrames(1);

    PointerDown({50, 50});
    PointerMove({120, 140});
    StepFrames(1);
    EXPECT_EQ(icon.GetTransform().GetParent(), &top.GetTransform());
    EXPECT_EQ(Ui().Raycast({120, 140}).front(), &icon);
    // Held over the layer, the icon keeps its screen place while the screen changes size around it:
    // its anchored position in the centred layer is what stays.
    Input::SetScreenSize({300, 300});
    StepFrames(1);
    // Held at (120, 140), the icon is (20, 40) from the layer's centre. The bigger screen moves
    // that centre from 100 to 150, so the icon is now at (170, 190).
    EXPECT_EQ(Ui().Raycast({170, 190}).front(), &icon);
    PointerUp({170, 190});
    StepFrames(1);
    EXPECT_EQ(icon.GetTransform().GetParent(), &cell.GetTransform());
    EXPECT_EQ(icon.GetRectTransform()->GetAnchoredPosition(), Vector2(0, 0));
    // The cell stays 50 left of and below the centre, which is now 150 - 50 = 100.
    EXPECT_EQ(Ui().Raycast({100, 100}).front(), &icon); // the cell's centre on the bigger screen
}

TEST_F(PointerEventsTest, ButtonClicksOnReleaseOverItselfOnlyWhenInteractable) {
    Canvas& canvas = MakeCanvas();
    UiImage& image = MakeUiImage("Play", canvas.GetTransform(), {0, 0}, {100, 100});
    auto* button = image.GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    StepFrames(1);

    Tap({100, 100});
    EXPECT_EQ(clicks, 1);

    // Pressed and released elsewhere: no click; the tint shows the press meanwhile.
    PointerDown({100, 100});
    StepFrames(1);
    EXPECT_EQ(image.GetTint(), button->GetColors().pressed);
    // (5, 5) lies outside the button's 50..149, so the release ends the press without a click and
    // the tint goes back to normal.
    PointerMove({5, 5});
    PointerUp({5, 5});
    StepFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image.GetTint(), button->GetColors().normal);

    button->SetInteractable(false);
    // Checked without stepping a frame: the disabled tint applies as soon as the button is
    // switched off.
    EXPECT_EQ(image.GetTint(), button->GetColors().disabled);
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, TwoFingersAreTrackedApart) {
    Canvas& canvas = MakeCanvas();
    UiImage& left = MakeUiImage("Left", canvas.GetTransform(), {-50, 0}, {100, 200});
    UiImage& right = MakeUiImage("Right", canvas.GetTransform(), {50, 0}, {100, 200});
    Record(left.GetGameObject(), false);
    Record(right.GetGameObject(), false);
    StepFrames(1);
    // The second argument tells the fingers apart. The second finger goes down last and up first,
    // so a single shared press would be overwritten and the left element would lose its release.
    PointerDown({50, 100}, 0);
    PointerDown({150, 100}, 1);
    PointerUp({150, 100}, 1);
    PointerUp({50, 100}, 0);
    StepFrames(1);
    // Each finger gives its own element an up followed by a click, in the order the input was
    // queued.
    const std::vector<std::string> expected = {"Left down 50,100", "Right down 150,100",
                                               "Right up 150,100", "Right click 150,100",
                                               "Left up 50,100",   "Left click 50,100"};
    EXPECT_EQ(journal, expected);
}

TEST_F(PointerEventsTest, HandlerThatDestroysItsObjectMidEventIsSafe) {
    Canvas& canvas = MakeCanvas();
    UiImage& image = MakeUiImage("Once", canvas.GetTransform(), {0, 0}, {100, 100});
    // Destroys its own object inside the press, so the component is gone before the event call has
    // returned. The release that follows must not be sent to it, and the second handler fails the
    // test if it is.
    struct SelfDestruct : Component, IPointerDownHandler, IPointerUpHandler {
        void OnPointerDown(PointerEventData&) override {
            GetGameObject().GetWorld().DestroyImmediate(GetGameObject());
        }
        void OnPointerUp(PointerEventData&) override { ADD_FAILURE() << "destroyed element got the release"; }
    };
    image.GetGameObject().AddComponent<SelfDestruct>();
    StepFrames(1);
    Tap({100, 100});
    // Looked up by name because the image reference no longer refers to a living object after the
    // tap.
    EXPECT_EQ(GetWorld().Find("Once"), nullptr);
}

} // namespace
} // namespace Testing

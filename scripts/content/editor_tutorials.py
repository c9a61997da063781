"""The combo editor's tutorials: three step-by-step lessons over the open editor, one per new combo.

Each tutorial has three screens above the editor's panel: the first points at the inventory icon
of the new combo, the second asks to drag it onto a slot (a copy of the icon that can be carried,
over a copy of the slot that takes the drop), the third points at the close button. The screens
dim the editor so that only what they point at can be pressed. `InventoryTutorialLogic` on
`ComboEditor/Tutorials` runs them; the editor's open event starts the due one."""

from content import combo_progress as cp
from content import png

LOGIC = f"{cp.EDITOR}/Tutorials"
HAND = "TutorialArrow"
RING = "TutorialRing"
GOLD = "#ffd54aff"

# Per tutorial: the slot its drag fills (the next empty one for a player who follows them) and
# the texts of its three screens.
TUTORIALS = [
    {"slot": 1,
     "icon": ("A new combo!", "It waits here, in your inventory"),
     "slot_text": ("Equip it", "Drag it into the empty slot"),
     "close": ("Well done!", "Slots play in order. Tap Done")},
    {"slot": 2,
     "icon": ("Another combo", "Every combo you unlock lands here"),
     "slot_text": ("Make it longer", "Drag it into the next slot"),
     "close": ("Three combos", "Longer chains, more power. Tap Done")},
    {"slot": 3,
     "icon": ("One more combo", "Your last slot is still free"),
     "slot_text": ("Fill the sequence", "Drag it into the last slot"),
     "close": ("A full sequence", "Swap slots any time. Tap Done")},
]


def cell_position(i):
    """The centre of inventory cell i in the editor's frame (as combo_progress places it)."""
    return cp.SLOT_X[i % 4], -120 - 230 * (i // 4)


def slot_position(i):
    return cp.SLOT_X[i], 200


DONE_POSITION = (0, -900)


def hand_png(size=96):
    """A gold arrow pointing down, with a dark rim so it reads on the dimmed editor."""
    c = (size - 1) / 2

    def inside(x, y, grow):
        if y < size * 0.5:  # the shaft
            return abs(x - c) <= size * 0.14 + grow and y >= size * 0.06 - grow
        half = (size - 1 - y) * 0.9  # the head narrows to its point at the bottom
        return abs(x - c) <= half + grow and y <= size - 3 + grow

    def pixel(x, y):
        if inside(x, y, 0):
            return (255, 213, 74, 255)
        if inside(x, y, 4):
            return (40, 30, 10, 255)
        return (0, 0, 0, 0)
    return png.encode(size, pixel)


def ring_png(size=128):
    c = (size - 1) / 2

    def pixel(x, y):
        d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
        return (255, 213, 74, 255) if c - 10 <= d <= c else (0, 0, 0, 0)
    return png.encode(size, pixel)


def sprites():
    """sprites/<name>.png -> PNG bytes."""
    return {HAND: hand_png(), RING: ring_png()}


def _image(name, size, pos, color="#ffffffff", sprite=None, raycast=False, extra=()):
    image = {"type": "UiImage", "_color": color, "_raycastTarget": raycast, "_preserveAspect": True}
    if sprite:
        image["_sprite"] = sprite
    return {"name": name, "components": [cp._rect(size, pos), image] + list(extra)}


def _hand(pos):
    """The arrow above a point, breathing so that the eye finds it."""
    x, y = pos
    return _image("Hand", (120, 120), (x, y + 175), sprite=HAND,
                  extra=[{"type": "PulseScale", "amplitude": 0.12, "frequency": 6}, {"type": "ExecuteOnEnable"}])


def _texts(title, line):
    return [cp._label("TutorialTitle", title, 80, (0, 700), color=GOLD, box=(1000, 110)),
            cp._label("TutorialText", line, 50, (0, 600), box=(1000, 90))]


def _screen(path, name, children):
    """A dimmed screen above the editor, hidden until its tutorial's step shows it."""
    screen = f"{path}/{name}"
    return {"name": name, "active": False, "components": [
        cp._fill_rect(), {"type": "UiImage", "_color": "#05081ad0"},
        {"type": "Activatable", "onActivationChanged": [{"target": screen, "method": "SetActive"}]}],
        "children": children}


def _icon_copy(screen, drag):
    """A copy of inventory cell 0 (where the first free combo is) that shows its combo."""
    cell = f"{cp.PANEL}/Inventory/Cell0"
    icon_path = f"{screen}/CellCopy/Icon"
    icon = {"name": "Icon", "components": [
        cp._rect((170, 170), (0, 0)), {"type": "UiImage", "_color": "#ffffffff", "_preserveAspect": True,
                                        "_raycastTarget": drag}]}
    if drag:
        icon["components"].append(
            {"type": "TutorialInventoryIconDragManager", "_dragParent": f"{screen}/DragLayer", "_cell": cell,
             "_image": icon_path, "_scaleChange": 1.25,
             "OnSuccessfulDrag": [{"target": LOGIC, "component": "InventoryTutorialLogic",
                                   "method": "GoToNextStep"}]})
    return {"name": "CellCopy", "components": [
        cp._rect((200, 200), cell_position(0)), {"type": "UiImage", "_color": "#ffffff40", "_raycastTarget": False},
        {"type": "TutorialCell", "_comboIcon": icon_path, "_realComboIcon": f"{cell}/Icon"}],
        "children": [icon]}


def _next_step():
    return {"target": LOGIC, "component": "InventoryTutorialLogic", "method": "GoToNextStep"}


def icon_screen(path, texts):
    screen = f"{path}/PointAtIcon"
    return _screen(path, "PointAtIcon", _texts(*texts) + [
        _image("Ring", (250, 250), cell_position(0), sprite=RING),
        _icon_copy(screen, drag=False),
        _hand(cell_position(0)),
        cp._plain_button("TutorialNextButton", "Next", (0, -700), [_next_step()], color=GOLD)])


def slot_screen(path, slot, texts):
    screen = f"{path}/DragToSlot"
    drop = {"name": "SlotCopy", "components": [
        cp._rect((220, 220), slot_position(slot)), {"type": "UiImage", "_color": "#7ee08a60"},
        {"type": "IconDropToSequenceManager", "_rotationCell": f"{cp.PANEL}/Sequence/Slot{slot}"}],
        "children": [_image("Ring", (250, 250), (0, 0), sprite=RING)]}
    return _screen(path, "DragToSlot", _texts(*texts) + [
        drop, _hand(slot_position(slot)), _icon_copy(screen, drag=True),
        {"name": "DragLayer", "components": [cp._fill_rect()]}])


def close_screen(path, texts):
    done = cp._plain_button("TutorialDoneButton", "Done", DONE_POSITION, [
        _next_step(), {"target": cp.EDITOR, "component": "ComboInventory", "method": "CloseInventory"}])
    return _screen(path, "PressDone", _texts(*texts) + [done, _hand(DONE_POSITION)])


def tutorial(number, row):
    path = f"{LOGIC}/Tutorial{number}"
    return {"name": f"Tutorial{number}", "components": [cp._fill_rect()], "children": [
        icon_screen(path, row["icon"]), slot_screen(path, row["slot"], row["slot_text"]),
        close_screen(path, row["close"])]}


def tutorials_object():
    screens = [{"TutorialScreensList": [f"{LOGIC}/Tutorial{n}/{s}" for s in ("PointAtIcon", "DragToSlot",
                                                                              "PressDone")]}
               for n in range(1, len(TUTORIALS) + 1)]
    return {"name": "Tutorials", "components": [
        cp._fill_rect(),
        {"type": "InventoryTutorialLogic", "_inventory": cp.EDITOR, "_tutorialScreens": screens}],
        "children": [tutorial(n, row) for n, row in enumerate(TUTORIALS, start=1)]}


def _find(objects, path):
    name, _, rest = path.partition("/")
    for obj in objects:
        if obj.get("name") == name:
            return _find(obj.get("children", []), rest) if rest else obj
    raise KeyError(path)


def add_to_game_scene(scene):
    """Puts the tutorials above the editor's panel and starts the due one when the editor opens."""
    editor = _find(scene["objects"], cp.EDITOR)
    editor["children"].append(tutorials_object())
    inventory = next(c for c in editor["components"] if c["type"] == "ComboInventory")
    inventory["OnInventoryOpen"].append({"target": LOGIC, "component": "InventoryTutorialLogic",
                                         "method": "StartTutorial"})
    return scene

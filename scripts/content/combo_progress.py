"""Combo progression: the combos' icons and catalogue entries, the unlock tables, the win screen's
combo pop-ups (unlocked, progress bar, video offer) and the manager on the game scene."""

from content import moves, png, preview_stage

# Levels won before this win (the save's PassThrough) -> combo. A combo arrives every two or three
# wins, alternating free ones and ones offered for a rewarded video.
FREE_UNLOCKS = [(1, 1), (3, 2), (8, 4), (11, 5), (16, 7)]
RV_UNLOCKS = [(5, 3), (13, 6)]

# One colour per playable combo, for its icon and its progress bar.
COMBO_COLORS = ["#e94f4f", "#f5a623", "#7ed321", "#4a90e2", "#bd10e0", "#50e3c2", "#f8e71c", "#ff6fb5"]

GC = {"target": "Controller", "component": "GameController"}
MANAGER = {"target": "Combos", "component": "ComboUnlockManager"}


def icon_name(index):
    return f"ComboIcon{index}"


def icon_png(index, size=96):
    """A disc in the combo's colour with one white bar per move of the combo."""
    color = tuple(int(COMBO_COLORS[index][i:i + 2], 16) for i in (1, 3, 5)) + (255,)
    rim = tuple(max(0, c - 70) for c in color[:3]) + (255,)
    count = len(moves.COMBOS[index][1])
    c = (size - 1) / 2
    bar_w, gap = 8, 6
    total = count * bar_w + (count - 1) * gap
    left = (size - total) // 2

    def pixel(x, y):
        d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
        if d > c:
            return (0, 0, 0, 0)
        if d > c - 6:
            return rim
        k, r = divmod(x - left, bar_w + gap)
        height = 14 + 8 * k
        if 0 <= x - left < total and r < bar_w and abs(y - c) <= height:
            return (255, 255, 255, 255)
        return color
    return png.encode(size, pixel)


def sprites():
    """sprites/<name>.png -> PNG bytes."""
    return {icon_name(i): icon_png(i) for i in range(moves.PLAYABLE_COMBOS)}


def combo_data_list():
    return {"type": "ComboDataList", "_comboDataList": [
        {"ComboName": name, "ComboIcon": icon_name(i)} for i, (name, _) in enumerate(moves.COMBOS[:moves.PLAYABLE_COMBOS])]}


def manager_object():
    """The game scene's unlock manager: after the player, whose combo manager counts the combos."""
    return {"name": "Combos", "components": [
        {"type": "ComboUnlockManager",
         "_freeUnlockLevels": [{"x": x, "y": y} for x, y in FREE_UNLOCKS],
         "_unlockByRv": [{"x": x, "y": y} for x, y in RV_UNLOCKS],
         "OnComboUnlocked": [{"target": "Combos", "component": "UnlockedComboText", "method": "OnComboUnlocked"}]},
        {"type": "UnlockedComboText", "_comboDataList": "ComboDataList",
         "_comboName": "Screens/FinishScreen/Win/Panel/ComboUnlocked/Popup/UnlockedComboName"}]}


def _icon(name, size, pos, color="#ffffffff"):
    return {"name": name, "components": [
        {"type": "RectTransform", "_anchorMin": [0.5, 0.5], "_anchorMax": [0.5, 0.5], "_sizeDelta": list(size),
         "_anchoredPosition": list(pos), "_pivot": [0.5, 0.5]},
        {"type": "UiImage", "_color": color, "_raycastTarget": False, "_preserveAspect": True}]}


def unlocked_popup(fs, screen):
    """The pop-up of a combo unlocked for free: its name, a preview of it and an OK button."""
    holder = f"{screen}/ComboUnlocked"
    popup = f"{holder}/Popup"
    children = [fs._text("Title", "New combo!", 96, (0, 520), color="#7ee08aff"),
                fs._text("UnlockedComboName", "combo name", 80, (0, 400), color="#ffffffff"),
                preview_image("UnlockedPreview", (0, 60), size=(720, 510)),
                fs._button("ComboOkButton", "Great!", (0, -360), [preview_stage.stop(popup), fs._close(holder)],
                           color="#7ee08aff")]
    components = [preview_stage.controller(f"{popup}/UnlockedPreview"),
                  {"type": "UnlockedComboPreview", "_comboUnlockManager": "Combos", "_previewController": popup,
                   "_activateOnEnable": True}]
    return fs._notification(screen, "ComboUnlocked", "ComboUnlocked", children, popup_components=components)


def progress_popup(fs, screen):
    """The bar toward the next combo: fills by one piece per win, pulses when it is full."""
    popup = f"{screen}/ComboProgress/Popup"
    bar = f"{popup}/Bar"
    fill = {"name": "Fill", "components": [
        fs._full(), {"type": "UiImage", "_color": "#7ee08aff", "_type": "Filled", "_fillMethod": "Horizontal",
                     "_fillOrigin": 0, "_fillAmount": 0, "_raycastTarget": False},
        {"type": "EaseFloat", "startValue": 0, "endValue": 1,
         "onValueChanged": [{"target": f"{bar}/Fill", "component": "UiImage", "method": "SetFillAmount"}],
         "settings": {"straightFunction": "EaseOutQuad", "time": 0.6, "unscaledTime": True}},
        {"type": "ExecuteOnEnable"}]}
    pulse = {"type": "EaseScale", "startScale": [1.15, 1.15, 1], "endScale": [1, 1, 1], "overrideScaleOnStart": False,
             "settings": {"straightFunction": "EaseOutBack", "time": 0.35, "unscaledTime": True}}
    bar_object = {"name": "Bar", "components": [
        fs._rect((760, 70), (0, 80)), {"type": "UiImage", "_color": "#2b2b2bff", "_raycastTarget": False}, pulse],
        "children": [fill]}
    timer = {"type": "ActivationTimer", "_delay": 0.9, "_unscaledTime": True,
             "ChangeActiveStateOnTimeEnd": [{"target": "Screens/FinishScreen/Win", "component": "ComboProgressBar",
                                             "method": "Close"}]}
    return fs._notification(screen, "ComboProgress", "ComboProgressbar", [
        fs._text("Text", "Next combo", 64, (0, 180), color="#ffffffff"), bar_object], due=True,
        popup_components=[timer])


def progress_bar(screen):
    """The bar's logic, on the win screen's root, which is awake from the scene's start."""
    popup = f"{screen}/ComboProgress/Popup"
    return {"type": "ComboProgressBar", "_comboUnlockManager": "Combos", "_levelManager": "Controller",
            "_notification": f"{screen}/ComboProgress", "_comboDataList": "ComboDataList",
            "_back": f"{popup}/Bar", "_fill": f"{popup}/Bar/Fill", "_easeFloat": f"{popup}/Bar/Fill",
            "_easeScale": f"{popup}/Bar", "_deactivationTimer": popup}


def offer_popup(fs, screen):
    """A combo offered for a rewarded video, with its name and a preview of it."""
    holder = f"{screen}/ComboOffer"
    popup = f"{holder}/Popup"
    stop = preview_stage.stop(popup)
    children = [fs._text("Title", "Unlock a combo?", 90, (0, 520), color="#7ee08aff"),
                fs._text("OfferedComboName", "combo name", 80, (0, 400), color="#ffffffff"),
                preview_image("OfferPreview", (0, 60), size=(720, 510)),
        fs._video_button("ComboRVButton", "Unlock (video)", (0, -300), f"{popup}/ComboRVButton", "Combo",
                         on_success=[dict(MANAGER, method="UnlockCurrentCombo"), stop, fs._close(holder)]),
        fs._button("NoComboButton", "No thanks", (0, -480), [stop, fs._close(holder)], color="#ffffffff",
                   size=(420, 110), font=48)]
    components = [preview_stage.controller(f"{popup}/OfferPreview"),
                  {"type": "RVComboPreviewController", "_previewController": popup, "_activateOnEnable": True},
                  {"type": "PreviewComboHolder", "_comboData": "ComboDataList", "_activateOnEnable": True,
                   "_comboName": f"{popup}/OfferedComboName"}]
    return fs._notification(screen, "ComboOffer", "WatchRVForCombo", children, popup_components=components)


def win_screen_popups(fs, screen):
    return [unlocked_popup(fs, screen), progress_popup(fs, screen), offer_popup(fs, screen)]


# ----------------------------------------------------------------------------------------------
# The combo editor on the start screen

SEQUENCE_SLOTS = 4
INVENTORY_CELLS = 8
SHELF_COMBOS = [4, 6, 7]
SHOW_EDITOR_AFTER_UNLOCKED = 2
EDITOR = "Screens/StartScreen/ComboEditor"
PANEL = f"{EDITOR}/Panel"
SLOT_X = [-345, -115, 115, 345]


def _rect(size, pos, anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "_anchorMin": list(anchor), "_anchorMax": list(anchor), "_sizeDelta": list(size),
            "_anchoredPosition": list(pos), "_pivot": [0.5, 0.5]}


def _fill_rect():
    return {"type": "RectTransform", "_anchorMin": [0, 0], "_anchorMax": [1, 1], "_sizeDelta": [0, 0],
            "_anchoredPosition": [0, 0], "_pivot": [0.5, 0.5]}


def _label(name, value, size, pos, box=(900, 120), color="#ffffffff"):
    return {"name": name, "components": [
        _rect(box, pos), {"type": "Text", "_text": value, "_fontSize": size, "_alignment": "Center", "_color": color,
                          "_raycastTarget": False}]}


def _plain_button(name, label, pos, on_click, size=(460, 130), color="#f5d132ff", active=True, children=()):
    return {"name": name, "active": active, "components": [
        _rect(size, pos), {"type": "UiImage", "_color": color},
        {"type": "Button", "_onClick": on_click + [{"target": "Sounds/Button", "component": "AudioSource",
                                                    "method": "Play"}]}],
        "children": [_label("Label", label, 56, (0, 0), box=size, color="#1b1b1bff")] + list(children)}


def _icon_object(path, drag_type, cell_path):
    return {"name": "Icon", "components": [
        _rect((170, 170), (0, 0)), {"type": "UiImage", "_color": "#ffffffff", "_preserveAspect": True},
        {"type": drag_type, "_dragParent": f"{PANEL}/DragLayer", "_cell": cell_path, "_image": path,
         "_scaleChange": 1.25}]}


def _sequence_slot(i):
    path = f"{PANEL}/Sequence/Slot{i}"
    return {"name": f"Slot{i}", "components": [
        _rect((200, 200), (SLOT_X[i], 0)), {"type": "UiImage", "_color": "#ffffff30"},
        {"type": "ComboSequenceCell", "_cellIndex": i, "_comboIconImage": f"{path}/Icon",
         "_comboDataList": "ComboDataList", "_highlightImage": f"{path}/Highlight"},
        {"type": "IconDropToSequenceManager", "_rotationCell": path}],
        "children": [
            {"name": "Highlight", "components": [_rect((220, 220), (0, 0)),
                                                 {"type": "UiImage", "enabled": False, "_color": "#7ee08a90",
                                                  "_raycastTarget": False}]},
            _icon_object(f"{path}/Icon", "SequenceIconDragManager", path)]}


def _inventory_cell(i):
    path = f"{PANEL}/Inventory/Cell{i}"
    x, y = SLOT_X[i % 4], -115 - 230 * (i // 4) + 115
    return {"name": f"Cell{i}", "components": [
        _rect((200, 200), (x, y)), {"type": "UiImage", "_color": "#00000060"},
        {"type": "ComboInventoryCell", "_comboIconImage": f"{path}/Icon", "_comboDataList": "ComboDataList",
         "_lockIcon": f"{path}/Lock"},
        {"type": "IconDropToInventoryManager", "_inventoryCell": path}],
        "children": [
            _icon_object(f"{path}/Icon", "InventoryIconDragManager", path),
            {"name": "Lock", "active": False, "components": [
                _rect((200, 200), (0, 0)), {"type": "UiImage", "_color": "#101018c0", "_raycastTarget": False}],
             "children": [_label("Mark", "?", 110, (0, 0), box=(200, 200), color="#ffffff90")]}]}


def _shelf():
    shelf = f"{PANEL}/Shelf"
    window = f"{shelf}/Window"
    places = [{"name": f"Place{i}", "components": [
        _rect((170, 170), (-230 + 230 * i, 0)), {"type": "UiImage", "_color": "#ffffff18", "_raycastTarget": False},
        {"type": "ComboCell"}]} for i in range(len(SHELF_COMBOS))]
    video = {"type": "RVShower", "OnRVShowSuccessed": [{"target": shelf, "component": "RvComboContainer",
                                                        "method": "UnlockRvCombo"}]}
    buy = _plain_button("ShelfRVButton", "Unlock (video)", (120, 0),
                        [{"target": f"{window}/Popup/ShelfRVButton", "component": "RVShower", "method": "ShowRV",
                          "argument": "Combo"}], size=(420, 120), color="#7ee08aff")
    buy["components"].append(video)
    close = _plain_button("ShelfCloseButton", "x", (400, 0),
                          [{"target": shelf, "component": "RvComboContainer", "method": "RemoveCurrentPreview"}],
                          size=(110, 110), color="#ffffffff")
    window_object = {"name": "Window", "components": [
        _rect((900, 150), (0, -160)),
        {"type": "Activatable", "onActivationChanged": [{"target": f"{window}/Popup", "method": "SetActive"}]}],
        "children": [{"name": "Popup", "active": False, "components": [_fill_rect()], "children": [
            _label("ShelfComboName", "", 52, (-250, 0), box=(380, 120)), buy, close]}]}
    return {"name": "Shelf", "components": [
        _rect((900, 200), (0, -600)),
        {"type": "RvComboContainer", "_rvCombos": SHELF_COMBOS,
         "_rvComboCells": [f"{shelf}/Place{i}" for i in range(len(SHELF_COMBOS))], "_rvIconTemplate": "RvComboIcon",
         "_comboUnlockManager": "Combos", "_comboPreviewWindow": window,
         "_comboName": f"{window}/Popup/ShelfComboName", "_previewController": EDITOR, "_inventory": EDITOR}],
        "children": [_label("ShelfTitle", "Video combos", 44, (0, 110), box=(900, 60), color="#7ee08aff")] + places
        + [window_object]}


def rv_icon_template():
    return {"name": "RvComboIcon", "components": [
        _rect((150, 150), (0, 0)), {"type": "UiImage", "_color": "#ffffffff", "_preserveAspect": True},
        {"type": "Button", "_onClick": [{"target": "RvComboIcon", "component": "RvComboIcon",
                                         "method": "OnIconPressed"}]},
        {"type": "RvComboIcon", "_comboData": "ComboDataList", "_rvColor": "#c8ffd0ff", "_comboIcon": "RvComboIcon"}]}


# The preview stage's parts, shared by every screen's preview controller.
PREVIEW_TEXTURE = "PreviewTexture"


def preview_image(name, pos, size=(480, 340)):
    """The picture of the preview stage, hidden until a preview plays."""
    return {"name": name, "active": False, "components": [
        _rect(size, pos), {"type": "UiImage", "_color": "#ffffffff", "_raycastTarget": False},
        {"type": "PreviewImageSource", "_texture": PREVIEW_TEXTURE}]}


def editor():
    """The editor on the start screen, above its tap area and shop, and the button that opens it."""
    sequence = {"name": "Sequence", "components": [_rect((1000, 220), (0, 200))],
                "children": [_sequence_slot(i) for i in range(SEQUENCE_SLOTS)]}
    inventory = {"name": "Inventory", "components": [_rect((1000, 460), (0, -120))],
                 "children": [_inventory_cell(i) for i in range(INVENTORY_CELLS)]}
    children = [
        {"name": "Dim", "components": [_fill_rect(), {"type": "UiImage", "_color": "#14182ef0"}]},
        _label("Title", "Your combos", 90, (0, 840), color="#ffd54aff"),
    ]
    children += [
        preview_image("Preview", (0, 610)),
        _label("PreviewComboName", "combo name here", 60, (0, 400), box=(900, 80)),
        _label("SequenceTitle", "Equipped", 44, (0, 325), color="#ffffffa0", box=(900, 60)),
        sequence, inventory, _shelf(),
        _plain_button("CloseEditorButton", "Done", (0, -900), [{"target": EDITOR, "component": "ComboInventory",
                                                                 "method": "CloseInventory"}]),
        {"name": "DragLayer", "components": [_fill_rect()]},
    ]
    inventory_component = {
        "type": "ComboInventory", "_comboNameField": f"{PANEL}/PreviewComboName", "_comboDataList": "ComboDataList",
        "_rvComboContainer": f"{PANEL}/Shelf", "_comboSequenceHandler": "Player", "_previewControler": EDITOR,
        "_inventoryCells": [f"{PANEL}/Inventory/Cell{i}" for i in range(INVENTORY_CELLS)],
        "_sequnceCells": [f"{PANEL}/Sequence/Slot{i}" for i in range(SEQUENCE_SLOTS)],
        "OnInventoryOpen": [{"target": PANEL, "method": "SetActive", "argument": True}],
        "OnInventoryClose": [{"target": PANEL, "method": "SetActive", "argument": False}]}
    editor_object = {"name": "ComboEditor", "components": [_fill_rect(), inventory_component,
                                                           preview_stage.controller(f"{PANEL}/Preview")],
                     "children": [
        {"name": "Panel", "active": False, "components": [_fill_rect()], "children": children}]}
    button_path = "Screens/StartScreen/EditCombos/EditCombosButton"
    badge = {"name": "Badge", "components": [_rect((54, 54), (200, 55)), {"type": "UiImage", "_color": "#ff3b3bff",
                                                                          "_raycastTarget": False}]}
    open_button = _plain_button("EditCombosButton", "Combos", (0, 0), [{"target": EDITOR, "component": "ComboInventory",
                                                                        "method": "OpenInventory"}],
                                size=(420, 120), color="#8fd0ffff", active=False, children=[badge])
    open_button["components"].append({"type": "NewComboNotification", "_notificationIcon": f"{button_path}/Badge"})
    holder = "Screens/StartScreen/EditCombos"
    edit = {"name": "EditCombos", "components": [
        _rect((420, 120), (0, -470), anchor=(0.5, 1)),
        {"type": "Activatable", "onActivationChanged": [{"target": holder, "component": "ComboEditButton",
                                                         "method": "CheckNeedToShow"}]},
        {"type": "CallActivatableOnEnable", "activatable": holder},
        {"type": "ComboEditButton", "_showInventoryAfterCombosUnlockedCount": SHOW_EDITOR_AFTER_UNLOCKED,
         "OnNeedToShow": [{"target": button_path, "method": "SetActive", "argument": True}]}],
        "children": [open_button]}
    return [edit, editor_object]


def bonus_preview(popup):
    """The bonus-level offer's picture of a combo: a child of the pop-up and its components."""
    child = preview_image("BonusPreview", (0, 560), size=(600, 425))
    components = [preview_stage.controller(f"{popup}/BonusPreview"),
                  {"type": "BonusLvlComboPreview", "_previewSceneObject": popup, "_previewController": popup,
                   "_comboIndex": preview_stage.BONUS_PREVIEW_COMBO}]
    return child, components

"""Combo progression: the combos' icons and catalogue entries, the unlock tables, the win screen's
combo pop-ups (unlocked, progress bar, video offer) and the manager on the game scene."""

from content import moves, png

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


def unlocked_popup(fs, screen, preview=None):
    """The pop-up of a combo unlocked for free: its name (and a preview of it) and an OK button."""
    holder = f"{screen}/ComboUnlocked"
    children = [fs._text("Title", "New combo!", 96, (0, 380), color="#7ee08aff"),
                fs._text("UnlockedComboName", "combo name", 80, (0, 260), color="#ffffffff")]
    if preview:
        children.append(preview)
    children.append(fs._button("ComboOkButton", "Great!", (0, -360), [fs._close(holder)], color="#7ee08aff"))
    return fs._notification(screen, "ComboUnlocked", "ComboUnlocked", children)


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


def offer_popup(fs, screen, preview=None):
    """A combo offered for a rewarded video."""
    holder = f"{screen}/ComboOffer"
    children = [fs._text("Title", "Unlock a combo?", 90, (0, 380), color="#7ee08aff")]
    if preview:
        children.append(preview)
    children += [
        fs._video_button("ComboRVButton", "Unlock (video)", (0, -300), f"{holder}/Popup/ComboRVButton", "Combo",
                         on_success=[dict(MANAGER, method="UnlockCurrentCombo"), fs._close(holder)]),
        fs._button("NoComboButton", "No thanks", (0, -480), [fs._close(holder)], color="#ffffffff", size=(420, 110),
                   font=48)]
    return fs._notification(screen, "ComboOffer", "WatchRVForCombo", children)


def win_screen_popups(fs, screen):
    return [unlocked_popup(fs, screen), progress_popup(fs, screen), offer_popup(fs, screen)]

#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Platform {

void HorizontalOrVerticalLayoutGroup::SetPadding(Padding padding) {
    _paddingLeft = padding.left;
    _paddingRight = padding.right;
    _paddingTop = padding.top;
    _paddingBottom = padding.bottom;
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    const RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    // Kept from frame to frame: every visible group is laid out every frame.
    std::vector<RectTransform*>& children = _children;
    children.clear();
    for (Transform* child : GetTransform().Children()) {
        GameObject& object = child->GetGameObject();
        if (!object.IsActiveSelf()) continue;
        if (auto* rect = object.GetComponent<RectTransform>()) children.push_back(rect);
    }
    if (children.empty()) return;

    const Rect area = self->GetRect();
    // Inner room along x and y; y is measured downward from the top edge.
    const Vector2 inner(area.width - _paddingLeft - _paddingRight,
                        area.height - _paddingTop - _paddingBottom);
    const bool control[2] = {_childControlWidth, _childControlHeight};
    const bool expand[2] = {_childForceExpandWidth, _childForceExpandHeight};
    const int along = _axis, across = 1 - _axis;

    std::vector<Vector2>& sizes = _sizes;
    sizes.clear();
    float total = _spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* child : children) {
        Vector2 size = child->GetSize();
        if (control[across] && expand[across]) size[across] = inner[across];
        sizes.push_back(size);
        total += size[along];
    }
    if (control[along] && expand[along] && total < inner[along]) {
        const float extra = (inner[along] - total) / static_cast<float>(children.size());
        for (Vector2& size : sizes)
            size[along] += extra;
        total = inner[along];
    }

    // 0 start, 0.5 middle, 1 end, per axis (y from the top).
    const int column = static_cast<int>(_childAlignment) % 3;
    const int row = static_cast<int>(_childAlignment) / 3;
    const Vector2 align(column * 0.5f, row * 0.5f);
    float cursor = align[along] * (inner[along] - total);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        const Vector2 size = sizes[i];
        Vector2 offset(0, 0); // top-left corner of the child from the inner top-left, y downward
        offset[along] = cursor;
        offset[across] = align[across] * (inner[across] - size[across]);
        cursor += size[along] + _spacing;

        child->SetAnchorMin({0, 1});
        child->SetAnchorMax({0, 1});
        child->SetSizeDelta(size);
        const Vector2 pivot = child->GetPivot();
        const Vector2 topLeft(area.x + _paddingLeft + offset.x,
                              area.y + area.height - _paddingTop - offset.y);
        const Vector2 position(topLeft.x + pivot.x * size.x, topLeft.y - (1 - pivot.y) * size.y);
        // The anchor reference of a (0, 1) anchor is the parent's top-left corner.
        child->SetAnchoredPosition(position - Vector2(area.x, area.y + area.height));
    }
}

} // namespace Platform

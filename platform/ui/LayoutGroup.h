#pragma once

#include "platform/core/Component.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/Text.h"

namespace Platform {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its object in a row or a column, in sibling order, inside the
// padding, with spacing between them. Children keep their own size along the row unless the
// group controls it; with force-expand the spare room is shared out equally. The block of
// children is aligned in the group's rectangle by the child alignment.
class HorizontalOrVerticalLayoutGroup : public Component, public ILayoutController {
public:
    Padding GetPadding() const { return {_paddingLeft, _paddingRight, _paddingTop, _paddingBottom}; }
    void SetPadding(Padding padding);
    float GetSpacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    TextAlignment GetChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAlignment alignment) { _childAlignment = alignment; }
    bool GetChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) { _childControlWidth = value; }
    bool GetChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) { _childControlHeight = value; }
    bool GetChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { _childForceExpandWidth = value; }
    bool GetChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { _childForceExpandHeight = value; }

    void ApplyLayout() override;

    template <class F> static void DescribeGroup(F& f) {
        f.Add("_paddingLeft", &HorizontalOrVerticalLayoutGroup::_paddingLeft);
        f.Add("_paddingRight", &HorizontalOrVerticalLayoutGroup::_paddingRight);
        f.Add("_paddingTop", &HorizontalOrVerticalLayoutGroup::_paddingTop);
        f.Add("_paddingBottom", &HorizontalOrVerticalLayoutGroup::_paddingBottom);
        f.Add("_spacing", &HorizontalOrVerticalLayoutGroup::_spacing);
        f.Add("_childAlignment", &HorizontalOrVerticalLayoutGroup::_childAlignment);
        f.Add("_childControlWidth", &HorizontalOrVerticalLayoutGroup::_childControlWidth);
        f.Add("_childControlHeight", &HorizontalOrVerticalLayoutGroup::_childControlHeight);
        f.Add("_childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::_childForceExpandWidth);
        f.Add("_childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::_childForceExpandHeight);
    }
    template <class F> static void Describe(F& f) { DescribeGroup(f); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : _axis(axis) {}

    int _axis; // 0 a row, 1 a column
    float _paddingLeft = 0, _paddingRight = 0, _paddingTop = 0, _paddingBottom = 0;
    float _spacing = 0;
    TextAlignment _childAlignment = TextAlignment::TopLeft;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;

private:
    std::vector<class RectTransform*> _children; // this frame's laid-out children, kept for reuse
    std::vector<Vector2> _sizes;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

} // namespace Platform

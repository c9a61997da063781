#pragma once

#include <algorithm>
#include <vector>

namespace Platform {

// The enabled components of one kind, in the order they were enabled. Components add
// themselves when enabled and remove themselves when disabled, so the renderer never walks the
// scene tree to find what to draw.
template <class T> class ActiveList {
public:
    void Add(T* item) {
        if (std::find(_items.begin(), _items.end(), item) == _items.end()) _items.push_back(item);
    }
    void Remove(T* item) { std::erase(_items, item); }
    const std::vector<T*>& Items() const { return _items; }

private:
    std::vector<T*> _items;
};

} // namespace Platform

#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Error.h"

namespace r51core::ui {

// Searches over components kept sorted by `zindex()`, shared by the display-list and GPU layers.

// Where a component of `zindex` goes: after every component of the same or a lower z.
template <class Component>
[[nodiscard]] int insertPositionByZ(const std::vector<std::shared_ptr<Component>>& components, int zindex) {
    auto it = std::upper_bound(components.begin(), components.end(), zindex,
                               [](int z, const std::shared_ptr<Component>& c) { return z < c->zindex(); });
    return static_cast<int>(it - components.begin());
}

// The index of this very component within its run of equal z; a programming error when absent.
template <class Component>
[[nodiscard]] int exactSearchByZ(const std::vector<std::shared_ptr<Component>>& components,
                                 const Component& target) {
    const int z = target.zindex();
    auto lower = std::lower_bound(components.begin(), components.end(), z,
                                  [](const std::shared_ptr<Component>& c, int v) { return c->zindex() < v; });
    for (auto it = lower; it != components.end() && (*it)->zindex() == z; ++it) {
        if (it->get() == &target) {
            return static_cast<int>(it - components.begin());
        }
    }
    throw platform::Error("Component not found in exact search");
}

} // namespace r51core::ui

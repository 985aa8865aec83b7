#pragma once

#include <cstdint>
#include <memory>

namespace gantry {

// A registered object's entry in the process manager: its priority and its slot in that
// priority's list, -1 when not registered.
struct ProcessObject {
    std::int32_t priority = 0;
    std::int64_t position = -1;
};

// The entry with its object, which it keeps alive while registered.
template <class T> struct TypedProcessObject : ProcessObject { std::shared_ptr<T> object; };

} // namespace gantry

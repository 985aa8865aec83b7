#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>

#include "platform/display/DisplayObject.h"

namespace platform::render {

// What the renderer draws a display object as (a bitmap, a text field, a container of children:
// bits, so the renderer asks each on its own), found once per dynamic type and kept by the type's
// identity: a dynamic_cast per object and question cost the plain sprite more than all of its
// other drawing.
class ObjectKinds {
public:
    static constexpr unsigned Bitmap = 1;
    static constexpr unsigned Text = 2;
    static constexpr unsigned Container = 4;

    [[nodiscard]] unsigned of(const DisplayObject& object) const {
        const std::type_info* type = &typeid(object);
        auto hash = static_cast<std::size_t>(
            (reinterpret_cast<std::uintptr_t>(type) * 0x9e3779b97f4a7c15ull) >> (64 - SLOT_BITS));
        // Open addressing without removal: a type keeps its slot for the renderer's life.
        for (std::size_t probe = 0; probe < slots_.size(); ++probe) {
            Slot& slot = slots_[(hash + probe) & (slots_.size() - 1)];
            if (slot.type == type) {
                return slot.kind;
            }
            if (slot.type == nullptr) {
                slot.type = type;
                slot.kind = classify(object);
                return slot.kind;
            }
        }
        return classify(object); // more types than slots: asked every time
    }

private:
    static constexpr unsigned SLOT_BITS = 8;
    struct Slot {
        const std::type_info* type = nullptr;
        unsigned kind = 0;
    };
    [[nodiscard]] static unsigned classify(const DisplayObject& object);

    mutable std::array<Slot, std::size_t{1} << SLOT_BITS> slots_{};
};

} // namespace platform::render

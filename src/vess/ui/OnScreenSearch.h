#pragma once

#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace vess::ui {

// What the console's status commands read off the display list: objects the player sees, that is
// on the stage and visible up their whole parent chain, not faded out.
class OnScreenSearch {
public:
    [[nodiscard]] static bool onScreen(const platform::DisplayObject* object) {
        if (object == nullptr || object->stage() == nullptr) {
            return false;
        }
        for (const platform::DisplayObject* o = object; o != nullptr; o = o->parent()) {
            if (!o->visible() || o->alpha() <= 0) {
                return false;
            }
        }
        return true;
    }

    // Every on-screen object of type T under `root` (itself included), in display order.
    template <typename T>
    static void collect(const platform::DisplayObject* root, std::vector<const T*>& found) {
        if (const auto* hit = dynamic_cast<const T*>(root); hit != nullptr && onScreen(hit)) {
            found.push_back(hit);
        }
        if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(root)) {
            for (const auto& child : container->children()) {
                collect(child.get(), found);
            }
        }
    }

    // The first on-screen object of that name and type under `root`, in display order.
    template <typename T>
    static const T* findNamed(const platform::DisplayObject* root, const std::string& name) {
        std::vector<const T*> found;
        if (root != nullptr) {
            collect(root, found);
        }
        for (const auto* object : found) {
            if (object->name() == name) {
                return object;
            }
        }
        return nullptr;
    }
};

} // namespace vess::ui

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Point.h"

namespace platform {
class DisplayObject;
}
namespace platform::gpu {
class DisplayObject;
}
namespace vess::HOG::controllers {
class HintController;
}

namespace vess::tutorial::tutorialActions::highlightActions {

// What the hidden-object highlights share about their object in the running scene: where its circle
// goes, on which side its arrow stands, its tile in the object list and the find a tap inside the
// circle makes. Every call asks the scene manager that is active now (the tutorial's own during its
// scene), so nothing here outlives a module.
class HiddenObjectTarget {
public:
    struct Circle {
        // The object's origin on the stage (pixels).
        platform::Point origin;
        platform::Point centre;
        double radius = 0;
    };

    // The object's origin on the stage plus half its size, radius the larger half, both times
    // `zoom` (the quadrant highlight's pinch factor; 1 for the others).
    [[nodiscard]] static Circle circleOf(const platform::gpu::DisplayObject& object, double zoom = 1);
    // "bottom" for an object whose vertical centre lies in the upper half of the scene display as it
    // is now, "top" otherwise: the arrow faces the middle of the scene.
    [[nodiscard]] static std::string arrowSideOf(const platform::gpu::DisplayObject& object);
    // The first listed object of the running module; null when none is listed.
    [[nodiscard]] static std::shared_ptr<platform::gpu::DisplayObject> firstListedObject();
    // Whether a tap can find the object now: its tile shows. Right after a find the list refills onto
    // the tile still playing that find, which holds the new object back until it has vanished; a tap
    // before then finds nothing, so a circle drawn over it at once would end its step without a find.
    [[nodiscard]] static bool findable(const platform::gpu::DisplayObject& object);
    // Calls `then` whenever a tile of the object list has vanished (showing what it held back),
    // while the returned listener is kept.
    [[nodiscard]] static platform::ScopedListener onTileVanished(std::function<void()> then);
    // Whether a tap can find `object` now. While it cannot, `wait` holds a listener that calls
    // `retry` on `action` at each vanished tile, so the action looks again (held weakly: an action
    // gone by then is not called); once it can, `wait` is dropped. The action keeps `wait` and drops
    // it on its reset.
    template <class Action>
    [[nodiscard]] static bool findableOrRetry(const platform::gpu::DisplayObject& object,
                                              platform::ScopedListener& wait, Action& action,
                                              void (Action::*retry)()) {
        if (findable(object)) {
            wait.reset();
            return true;
        }
        if (!wait.active()) {
            wait = onTileVanished([weak = action.weak_from_this(), retry] {
                if (auto self = weak.lock()) {
                    (static_cast<Action&>(*self).*retry)();
                }
            });
        }
        return false;
    }
    // The object list's tile showing the object of that name; null without a HUD or such a tile.
    [[nodiscard]] static std::shared_ptr<platform::DisplayObject> tileOf(const std::string& name);
    // The running scene's hint controller; null outside a scene play.
    [[nodiscard]] static HOG::controllers::HintController* hints();
    // The tutorial glow as the tile's only filter, or no filter at all.
    static void glow(platform::DisplayObject* tile, bool on);
    // The find, as a tap on the object in the scene would make it, through the module's input
    // handler (which ignores it while the scene is in tutorial mode).
    static void select(const std::shared_ptr<platform::gpu::DisplayObject>& object);
};

} // namespace vess::tutorial::tutorialActions::highlightActions

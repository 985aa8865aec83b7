#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class EventDispatcher;
} // namespace platform

namespace vess::quests::ui::components {
class IConversationView;
} // namespace vess::quests::ui::components

namespace vess::ui::popups {

// What the dialogue player and its host popup need from above the UI layer: the two conversation
// views (they are drawn by the world engine's renderer, which sits higher) and the idle hint of a
// running hidden-object scene. The game root sets them at start-up; tests set fakes or the real
// views the same way. A part left unset does nothing: without view makers a conversation that
// needs a view ends as skipped.
struct ConversationParts {
    using View = std::shared_ptr<quests::ui::components::IConversationView>;
    // Speakers, the player that receives the views' taps (it outlives them), the ready callback.
    using NativeViewMaker =
        std::function<View(std::vector<std::string> charNames, platform::EventDispatcher* parent,
                           std::function<void()> onViewRdyCB)>;
    // As above, with the GPU view's two flags `showOverUI` and `useUITransparency`.
    using Stage3DViewMaker =
        std::function<View(std::vector<std::string> charNames, platform::EventDispatcher* parent,
                           std::function<void()> onViewRdyCB, bool showOverUI, bool useUITransparency)>;
    // Locks the idle hint when a scene with a hint controller runs; answers how to release that
    // same controller's lock (harmless once the controller is gone), or nothing when none was taken.
    using HintLocker = std::function<std::function<void()>()>;

    NativeViewMaker makeNativeView;
    Stage3DViewMaker makeStage3DView;
    HintLocker lockSceneIdleHint;
    // The large spinner of a long wait, on and off; unset, the world's loading screen shows it.
    std::function<void()> showSpinner;
    std::function<void()> hideSpinner;

    // The parts in use; a soft restart keeps them (they are set once per process by the root).
    static ConversationParts& current();
};

} // namespace vess::ui::popups

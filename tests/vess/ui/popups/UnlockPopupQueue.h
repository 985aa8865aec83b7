#pragma once

// The kingdom unlock popups that island taps open, as tests of the taps see them: the popup queue on
// a layer of its own, and what it was given.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "vess/ui/popups/T1UnlockPopup.h"
#include "vess/ui/popups/T2UnlockPopup.h"

namespace unlocktest {

// The popup queue on a layer of its own, as the game starts it, for the unlock popups the taps open;
// back to just made when it goes.
struct PopupQueueOnLayer {
    PopupQueueOnLayer() {
        layers.addLayer(layer);
        r51core::popups::PopupManager::instance().initialize(layer,
                                                             std::make_shared<r51core::popups::Transition>());
    }
    ~PopupQueueOnLayer() { r51core::popups::PopupManager::instance().reset(); }
    PopupQueueOnLayer(const PopupQueueOnLayer&) = delete;
    PopupQueueOnLayer& operator=(const PopupQueueOnLayer&) = delete;

    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    r51core::ui::LayerManager layers{root};
    std::shared_ptr<r51core::ui::Layer> layer = std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
};

// The kingdom unlock popups the taps put in the popup queue, taken out of it: "t1 KEY" or "t2 KEY".
inline std::vector<std::string> takeUnlockPopups() {
    std::vector<std::string> opened;
    auto& queue = r51core::popups::PopupManager::instance();
    for (const auto& p : queue.killPopupsOfType<vess::ui::popups::T1UnlockPopup>()) {
        opened.push_back("t1 " + static_cast<vess::ui::popups::TierUnlockPopupBase&>(*p).islandTypeKey());
    }
    for (const auto& p : queue.killPopupsOfType<vess::ui::popups::T2UnlockPopup>()) {
        opened.push_back("t2 " + static_cast<vess::ui::popups::TierUnlockPopupBase&>(*p).islandTypeKey());
    }
    return opened;
}

} // namespace unlocktest

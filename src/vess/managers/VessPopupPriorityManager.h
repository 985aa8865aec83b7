#pragma once

#include <array>

namespace vess::managers {

// The popup queue's class order: when several popups wait, an unlock comes before a scene intro,
// which comes before the page shell. Each popup compares by its own class: a subclass of a listed
// class (a tutorial's own scene intro) sorts after every listed one.
class VessPopupPriorityManager {
public:
    // The qualified names those classes register under.
    static constexpr std::array<const char*, 7> CLASS_ORDER{
        "com.tovrin.vess.ui.popups::BuildingUnlockPopup",
        "com.tovrin.vess.ui.popups::T3IntroPopup",
        "com.tovrin.vess.ui.popups::SceneIntroPopup",
        "com.tovrin.vess.ui.popups::LSDSceneIntroPopup",
        "com.tovrin.vess.ui.popups::FullScreenPopupPageHolder",
        "com.tovrin.vess.ui.popups::UpgradedRewardPopup",
        "com.tovrin.vess.ui.popups::CongratzPopup",
    };

    // Hands the order to the popup queue.
    VessPopupPriorityManager();
};

} // namespace vess::managers

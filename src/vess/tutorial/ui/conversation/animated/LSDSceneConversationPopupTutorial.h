#pragma once

#include <memory>

#include "vess/tutorial/ui/conversation/animated/TutorialAnimatedConversationPopup.h"

namespace vess::ui::hog {
class BaseSceneObjectTile;
} // namespace vess::ui::hog

namespace vess::tutorial::ui::conversation::animated {

// The conversation about the running scene's timed special object, drawn over the UI: the object's
// countdown stands still while the characters talk and runs on from where it stopped after the
// close. Its step is ended by the scene, not by the close: by the tile once its bar falls below a
// quarter, or by the end of the whole tutorial when the player finds the object first.
class LSDSceneConversationPopupTutorial : public TutorialAnimatedConversationPopup {
public:
    LSDSceneConversationPopupTutorial(const std::shared_ptr<vess::ui::popups::VessPopup>& parentPopup,
                                      datatypes::StepsVO stepsVO, std::function<void()> onCloseCallback);

    void closeThisPopup(platform::Event* event = nullptr) override;

    [[nodiscard]] const std::shared_ptr<vess::ui::hog::BaseSceneObjectTile>& specialTile() const {
        return tile_;
    }

private:
    std::shared_ptr<vess::ui::hog::BaseSceneObjectTile> tile_;
    bool paused_ = false;
};

} // namespace vess::tutorial::ui::conversation::animated

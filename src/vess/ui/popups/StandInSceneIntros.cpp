#include "vess/ui/popups/StandInSceneIntros.h"

#include "r51core/popups/PopupManager.h"
#include "vess/ui/popups/SceneIntroStandInPopup.h"

namespace vess::ui::popups {

namespace {
void showIntro(const backend::seams::ISceneIntroPopups::Scenes& scenes, std::function<void()> play,
               std::function<void()> onClose) {
    auto popup = r51core::ui::UIComponent::create<SceneIntroStandInPopup>(scenes, std::move(play));
    // An empty function is not assigned, so the popup keeps the callback slot it was made with.
    if (onClose) {
        popup->onCloseCallback = std::move(onClose);
    }
    r51core::popups::PopupManager::instance().displayIndependantPopup(popup, true);
}
} // namespace

void StandInSceneIntros::showSceneIntroPopup(const std::shared_ptr<backend::VO::SceneVO>& scene,
                                             std::function<void()> play, std::function<void()> onClose) {
    // A null scene still becomes a list of one null entry; the popup then opens without title or
    // body.
    showIntro({scene}, std::move(play), std::move(onClose));
}

void StandInSceneIntros::showLSDSceneIntroPopup(const Scenes& scenes, std::function<void()> play,
                                                std::function<void()> onClose) {
    showIntro(scenes, std::move(play), std::move(onClose));
}

void StandInSceneIntros::showCompleteMoreQuestsToUnlockPopup(const std::string& islandKey) {
    // There may be no earlier implementation; the request is then dropped silently.
    if (earlier_) {
        earlier_->showCompleteMoreQuestsToUnlockPopup(islandKey);
    }
}

} // namespace vess::ui::popups

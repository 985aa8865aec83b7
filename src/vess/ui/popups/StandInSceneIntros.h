#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/seams/ISceneIntroPopups.h"

namespace vess::ui::popups {

// The game's intro popups until their subsystem is built: both intros open the two-button
// stand-in with the scene's title and Play; the complete-more-quests popup stays with the
// implementation this one replaced.
class StandInSceneIntros final : public backend::seams::ISceneIntroPopups {
public:
    explicit StandInSceneIntros(std::shared_ptr<backend::seams::ISceneIntroPopups> earlier)
        : earlier_(std::move(earlier)) {}

    void showSceneIntroPopup(const std::shared_ptr<backend::VO::SceneVO>& scene, std::function<void()> play,
                             std::function<void()> onClose) override;
    void showLSDSceneIntroPopup(const Scenes& scenes, std::function<void()> play,
                                std::function<void()> onClose) override;
    void showCompleteMoreQuestsToUnlockPopup(const std::string& islandKey) override;

private:
    std::shared_ptr<backend::seams::ISceneIntroPopups> earlier_;
};

} // namespace vess::ui::popups

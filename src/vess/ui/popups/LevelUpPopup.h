#pragma once

#include <memory>

#include "vess/ui/popups/VessPopup.h"

namespace backend::VO {
class LevelTypeVO;
}

namespace vess::ui::popups {

// The level reached: its number, its rewards as tiles with the energy refill last, a share of the
// level-up story and a close. Normal category (a scene holds it back until the player leaves it);
// the back key closes it. However it goes (close, share, the back key, a kill of every popup) the
// held quest flow is told once to go on.
class LevelUpPopup : public VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::LevelUpPopup";
    static constexpr const char* LEVEL_UP_SOUND = "$CATALOG$/sounds/SFX/BV_SFX_LevelUp.mp3";

    // Made with `UIComponent::create<LevelUpPopup>(levelTypeVO)`; a null record shows level "0".
    LevelUpPopup(ConstructionKey key, std::shared_ptr<backend::VO::LevelTypeVO> levelTypeVO);

    // The quest flow's next step, the first time only.
    void continueQuestFlow();
    // The quest flow's next step, each time.
    static void callNextFunction();
    [[nodiscard]] bool questFlowContinued() const { return questFlowContinued_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void render() override;
    void onShow() override;
    void onRemovedFromLayer() override;

private:
    // Held until the view is made, which keeps its own.
    std::shared_ptr<backend::VO::LevelTypeVO> levelTypeVO_;
    bool questFlowContinued_ = false;
};

} // namespace vess::ui::popups

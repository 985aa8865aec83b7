#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vess/ui/popups/views/UnlockViewBase.h"

namespace backend::VO {
class CraftingRecipeBaseVO;
class SceneVO;
} // namespace backend::VO

namespace vess::ui::popups {

// The unlock of a hidden-object scene that needs a crafted material: the unlock is "scene.unlock",
// and the scene is announced ("SCENE_UNLOCKED", after its sound) in a frame after the popups close.
class SceneUnlockView : public UnlockViewBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups.views::SceneUnlockView";
    static constexpr const char* UNLOCK_SOUND = "$CATALOG$/sounds/SFX/BV_SFX_UnlockHOGScene.mp3";

    SceneUnlockView(ConstructionKey key, std::string sceneName, std::function<void()> onClose = nullptr);

    [[nodiscard]] const std::shared_ptr<backend::VO::SceneVO>& sceneVO() const { return sceneVO_; }

    [[nodiscard]] std::shared_ptr<BasePreview> getUnlockPreviewHolder() override;
    [[nodiscard]] std::shared_ptr<vess::ui::UITile> getCraftUnlockTile() override;
    void onRequestUnlock(platform::Event* click = nullptr) override;
    [[nodiscard]] bool checkRequirementsMet() const override;
    [[nodiscard]] std::string getTextTitle() const override;
    [[nodiscard]] std::string getDescription() const override;
    void startCraft(platform::Event* click = nullptr) override;
    void onUnlockSuccess() override;
    void dispose() override;

    // The announcement, as the frame after the unlock runs it: the sound, then "SCENE_UNLOCKED".
    static void announceSceneUnlocked(const std::string& sceneName);

private:
    std::string sceneName_;
    std::shared_ptr<backend::VO::SceneVO> sceneVO_;
    std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe_;
};

} // namespace vess::ui::popups

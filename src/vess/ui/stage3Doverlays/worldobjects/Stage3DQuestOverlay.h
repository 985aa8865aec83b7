#pragma once

#include <memory>
#include <string>

#include "vess/fsm/structures/gameplaycontrollers/overlays/IIslandOverlays.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DBaseWorldObjectOverlay.h"

namespace platform::gpu {
class Image;
}

namespace vess::ui::stage3Doverlays::worldobjects {

// Above a kingdom on the world map, the picture of a macro quest active there, stretched to 100 x
// 100 points at the top-left of the symbol, which stands on its bottom centre. A quest given again
// before the symbol has arrived is ignored; a picture that arrives before the symbol is dropped and
// loaded again when the symbol comes.
class Stage3DQuestOverlay final : public Stage3DBaseWorldObjectOverlay,
                                  public fsm::gameplaycontrollers::IIslandOverlay {
public:
    static constexpr const char* KIND = "Stage3DQuestOverlay";
    static constexpr double PICTURE_SIZE = 100;

    Stage3DQuestOverlay(ConstructionKey key, entities::WorldObjectEntity* owner);

    void setPriority(int priority) override { Stage3DBaseWorldObjectOverlay::setPriority(priority); }
    void setScale(double scaleX, double scaleY) override;
    void moveBy(double dx, double dy) override;
    void playUnlockAnimation(std::function<void()> onComplete) override;
    void setMacroQuest(std::shared_ptr<const backend::VO::VessMacroQuestTypeVO> quest) override;

    [[nodiscard]] const std::shared_ptr<const backend::VO::VessMacroQuestTypeVO>& macroQuest() const {
        return macroQuest_;
    }
    [[nodiscard]] const std::shared_ptr<platform::gpu::Image>& picture() const { return picture_; }
    // The picture address of the quest shown; "" without one.
    [[nodiscard]] std::string pictureUrl() const;

    void dispose() override;

protected:
    void renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) override;

private:
    void loadPicture();
    void clearPicture();

    std::shared_ptr<const backend::VO::VessMacroQuestTypeVO> macroQuest_;
    std::shared_ptr<platform::gpu::Image> picture_;
    std::uint64_t request_ = 0;
};

} // namespace vess::ui::stage3Doverlays::worldobjects

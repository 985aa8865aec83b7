#pragma once

#include <memory>

#include "vess/ui/popups/VessPopup.h"

namespace backend::VO {
class StructureBaseTypeVO;
class StructureTypeVO;
} // namespace backend::VO
namespace platform {
class Bitmap;
class DisplayObjectContainer;
class Sprite;
} // namespace platform

namespace vess::ui::popups {

// A building's upgrade with its first reward, on the art "UnlockedRewardPopup": fixed English
// texts, the building's title, the reward's icon and "+amount". Its two buttons close it without a
// sound; sharing posts nothing. No flow opens it; the popup queue's class order names it.
class UpgradedRewardPopup : public VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::UpgradedRewardPopup";

    UpgradedRewardPopup(ConstructionKey key, std::shared_ptr<backend::VO::StructureTypeVO> structureTypeVO,
                        std::shared_ptr<backend::VO::StructureBaseTypeVO> structureBaseTypeVO);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& art() const { return art_; }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& rewardIcon() const { return icon_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void render() override;

private:
    void addReward();

    std::shared_ptr<backend::VO::StructureTypeVO> structureTypeVO_;
    std::shared_ptr<backend::VO::StructureBaseTypeVO> structureBaseTypeVO_;
    std::shared_ptr<platform::Sprite> container_;
    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<platform::Bitmap> icon_;
};

} // namespace vess::ui::popups

#pragma once

#include <memory>
#include <string>

#include "vess/ui/tiles/UITile.h"

namespace backend::VO {
class MaterialTypeVO;
class SceneRewardVO;
class TransactionItemTypeVO;
} // namespace backend::VO
namespace platform {
class Bitmap;
class DisplayObjectContainer;
class MovieClip;
} // namespace platform

namespace vess::ui {

// One material of the scene intro's reward strip: its picture fitted and centred in the tile's
// holder and its title shrunk to the title field, on the first layer's background or the second
// layer's. A reward that is no material shows neither. Its size is its art's.
class HogSceneRewardTile : public UITile {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.tiles::HogSceneRewardTile";
    static constexpr const char* REWARD_KEY = "rewardVO";
    static constexpr const char* FIRST_LAYER_KEY = "isFirstLayeredReward";

    explicit HogSceneRewardTile(ConstructionKey key);

    // The tile's data: the reward record as an object under REWARD_KEY and the layer flag.
    [[nodiscard]] static platform::amf::Value tileData(const backend::VO::SceneRewardVO& reward,
                                                       bool firstLayer);

    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& art() const { return art_; }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& picture() const { return picture_; }
    [[nodiscard]] const std::shared_ptr<backend::VO::MaterialTypeVO>& material() const { return material_; }

    void dispose() override;

    // Read by the intro's divider placement.
    bool _firstLayerReward = true;

protected:
    void addAssetsRequired() override;
    void createUI() override;

private:
    std::shared_ptr<backend::VO::TransactionItemTypeVO> itemType_;
    std::shared_ptr<backend::VO::MaterialTypeVO> material_;
    std::shared_ptr<platform::MovieClip> art_;
    std::shared_ptr<platform::Bitmap> picture_;
};

} // namespace vess::ui

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "vess/ui/base/UIComponentSprite.h"
#include "vess/util/common/ItemAmount.h"

namespace platform {
class Bitmap;
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}

namespace vess::crafts::ui::components::rewards {

// One reward: the item's picture and a short text, the amount ("+25") for XP and silver, the
// material's name for any other item. XP stands without the backdrop, its picture over the art;
// every other reward has the backdrop under its picture.
class RewardsItem : public vess::ui::UIComponentSprite {
public:
    static constexpr const char* XP = "xp";
    static constexpr const char* SILVER = "silver";
    using BitmapCallback = std::function<void(const std::shared_ptr<platform::Bitmap>&)>;

    RewardsItem(ConstructionKey key, std::shared_ptr<vess::util::common::ItemAmount> reward);

    [[nodiscard]] const std::shared_ptr<vess::util::common::ItemAmount>& reward() const { return reward_; }
    // Shown once the art is in; none shows nothing new.
    void setReward(std::shared_ptr<vess::util::common::ItemAmount> reward);
    [[nodiscard]] const std::string& label() const { return label_; }
    // None stores and shows the empty text.
    void setLabel(const std::optional<std::string>& text);
    [[nodiscard]] const std::string& title() const { return title_; }
    void setTitle(const std::optional<std::string>& text);
    // Now, or when the art arrives.
    void setLabelTextColor(std::uint32_t color);
    // The picture of the item key, loaded once the art is in; `onComplete` gets it once, when it has
    // loaded.
    void loadMaterialImage(const std::string& itemKey, BitmapCallback onComplete = {});

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& art() const { return art_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& special() const { return special_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObjectContainer>& imageHolder() const {
        return imageHolder_;
    }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& labelTf() const { return labelTf_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& titleTf() const { return titleTf_; }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& bitmap() const { return bitmap_; }
    [[nodiscard]] const std::string& imageUrl() const { return imageUrl_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    void showReward();
    void loadImage();
    void onImageLoaded(const std::shared_ptr<platform::Bitmap>& bitmap);

    std::shared_ptr<vess::util::common::ItemAmount> reward_;
    std::string label_;
    std::string title_;
    std::optional<std::uint32_t> pendingLabelColor_;
    std::string imageUrl_;
    BitmapCallback onComplete_;
    std::shared_ptr<platform::Bitmap> bitmap_;
    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<platform::DisplayObject> special_;
    std::shared_ptr<platform::DisplayObjectContainer> imageHolder_;
    std::shared_ptr<r51core::ui::CustomTextField> labelTf_;
    std::shared_ptr<r51core::ui::CustomTextField> titleTf_;
};

} // namespace vess::crafts::ui::components::rewards

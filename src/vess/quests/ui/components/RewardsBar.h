#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vess/ui/base/UIComponentSprite.h"
#include "vess/util/common/ItemAmount.h"

namespace platform {
class Sprite;
class TextField;
} // namespace platform

namespace vess::quests::ui::components {

// The description popup's footer until the crafting screens bring theirs: the text "REWARDS" and a
// row of reward boxes, one per item with its amount and key. "ink_black" never shows: it is paid
// out with the quest's complete banner, not as an item.
class RewardsBar : public vess::ui::UIComponentSprite {
public:
    static constexpr const char* HIDDEN_ITEM = "ink_black";
    static constexpr double ICON_SIZE = 56;
    static constexpr double GAP = 10;
    static constexpr double HEIGHT = 96;

    explicit RewardsBar(ConstructionKey key);

    // Rebuilds the row from the list (null entries passed over).
    void setRewardItems(const util::common::ItemAmount::List& items);
    // The keys shown, in order.
    [[nodiscard]] const std::vector<std::string>& shownKeys() const { return shownKeys_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& label() const { return label_; }
    [[nodiscard]] double barWidth() const;

private:
    void drawBack();

    std::shared_ptr<platform::TextField> label_;
    std::vector<std::shared_ptr<platform::Sprite>> icons_;
    std::vector<std::string> shownKeys_;
};

} // namespace vess::quests::ui::components

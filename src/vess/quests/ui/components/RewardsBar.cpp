/*
 * Draws a strip with a caption and one box per reward, using plain shapes and text fields.
 * setRewardItems rebuilds the boxes and then redraws the background, whose width depends on how
 * many boxes there are. The boxes and the shown keys are filled in step, so an index means the
 * same reward in both.
 */
#include "vess/quests/ui/components/RewardsBar.h"

#include <cmath>

#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/I18nKeysEnum.h"

namespace vess::quests::ui::components {

namespace {
constexpr double LABEL_WIDTH = 120;

std::shared_ptr<platform::TextField> field(const std::string& name, const std::string& text, double x,
                                           double y, double w, std::uint32_t color) {
    auto tf = std::make_shared<platform::TextField>();
    tf->setName(name);
    tf->setText(text);
    tf->setTextColor(color);
    tf->setX(x);
    tf->setY(y);
    tf->setWidth(w);
    tf->setHeight(22);
    tf->setMouseEnabled(false);
    return tf;
}

// Whole amounts lose their decimals: 5.0 gives "5", while 2.5 gives "2.500000", the six decimals
// of std::to_string. The small tolerance lets a value such as 2.9999999999 count as 3.
std::string amountText(double amount) {
    const double whole = std::round(amount);
    return std::abs(whole - amount) < 1e-9 ? std::to_string(static_cast<long long>(whole))
                                           : std::to_string(amount);
}
} // namespace

RewardsBar::RewardsBar(ConstructionKey key) : UIComponentSprite(key) {
    setName("rewardsBar");
    label_ = field(
        "label",
        r51core::managers::I18nManager::instance().getGenericText(vess::datatypes::I18nKeysEnum::REWARDS),
        GAP, (HEIGHT - 22) / 2, LABEL_WIDTH - GAP, 0x4A2E10);
    platform::DisplayObjectContainer::addChild(label_);
    drawBack();
}

// One gap before each box and one after the last: two boxes give 120 + 112 + 30 = 262, and none
// gives 130.
double RewardsBar::barWidth() const {
    const double n = static_cast<double>(icons_.size());
    return LABEL_WIDTH + n * ICON_SIZE + (n + 1) * GAP;
}

void RewardsBar::drawBack() {
    // Without the clear, a wider strip from an earlier list would stay visible behind a shorter
    // one.
    graphics()->clear();
    graphics()->beginFill(0xD8C8A0, 1);
    graphics()->drawRoundRect(0, 0, barWidth(), HEIGHT, 12, 12);
    graphics()->endFill();
}

void RewardsBar::setRewardItems(const util::common::ItemAmount::List& items) {
    for (const auto& icon : icons_) {
        removeChild(icon);
    }
    icons_.clear();
    shownKeys_.clear();
    for (const auto& item : items) {
        if (!item || item->itemKey == HIDDEN_ITEM) {
            continue;
        }
        auto icon = std::make_shared<platform::Sprite>();
        icon->setName("reward_" + item->itemKey);
        icon->graphics()->beginFill(0xF3E6C8, 1);
        icon->graphics()->drawRoundRect(0, 0, ICON_SIZE, ICON_SIZE, 8, 8);
        icon->graphics()->endFill();
        icon->addChild(field("amount", amountText(item->amount), 2, 6, ICON_SIZE - 4, 0x4A2E10));
        icon->addChild(field("item", item->itemKey, 2, ICON_SIZE - 24, ICON_SIZE - 4, 0x4A2E10));
        // Counts the boxes already placed, not the items read, so a skipped item leaves no hole:
        // the first box is at 130, the second at 196.
        icon->setX(LABEL_WIDTH + GAP + static_cast<double>(icons_.size()) * (ICON_SIZE + GAP));
        icon->setY((HEIGHT - ICON_SIZE) / 2);
        icon->setMouseEnabled(false);
        platform::DisplayObjectContainer::addChild(icon);
        icons_.push_back(icon);
        shownKeys_.push_back(item->itemKey);
    }
    drawBack();
}

} // namespace vess::quests::ui::components

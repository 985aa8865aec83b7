#include "vess/quests/ui/icons/HUDQuestIcon.h"

#include <utility>
#include <vector>

#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/VessMacroQuestTypeVO.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/I18nGroupsEnum.h"
#include "vess/managers/RuleManager.h"
#include "vess/quests/datatypes/UserMacroQuestStatusEnum.h"
#include "vess/quests/helpers/QuestUIHelper.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/ui/components/QuestIconColumn.h"

namespace vess::quests::ui::icons {

namespace {
constexpr double BANNER_WIDTH = 150;
constexpr double BANNER_HEIGHT = 26;
} // namespace

HUDQuestIcon::HUDQuestIcon(ConstructionKey key, MacroQuest macroQuest)
    : QuestIcon(key, std::move(macroQuest)) {
    // What a script's "tap_on" names it by.
    setName(macroQuestKey());
}

HUDQuestIcon::~HUDQuestIcon() {
    platform::MainLoop::instance().cancel(arrowTask_);
    platform::MainLoop::instance().cancel(bannerTask_);
}

void HUDQuestIcon::onAssetsArrived() {
    QuestIcon::onAssetsArrived();
    click_ = addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { tap(); });
}

void HUDQuestIcon::tap() {
    if (isDisposed() || !macroQuestVO()) {
        return;
    }
    auto& manager = managers::QuestManager::instance();
    // Progress replaces the player's records without a refill of the column: the quest as it
    // stands now decides, not the record the icon was made with.
    const auto current = manager.getUserMacroQuestVOByMacroQuestTypeKey(macroQuestKey());
    const auto& quest = current ? current : macroQuestVO();
    if (quest->status == datatypes::UserMacroQuestStatusEnum::COMPLETED) {
        std::vector<std::string> keys{macroQuestKey()};
        manager.redeemMacroQuests(keys);
        return;
    }
    if (!quest->intro_shown()) {
        manager.queueQuestIntro(quest);
        // The quest flow plays the next intro's conversation before its description; until the
        // conversations are built the intro is passed over and its description opens.
        auto next = manager.NextQuestIntro();
        if (next && !next->intro_shown()) {
            next->intro_shown(true);
            if (auto record = next->getStaticQuestData()) {
                record->isIntroShown = true;
            }
            helpers::QuestUIHelper::showQuestDescription(next);
        }
        return;
    }
    helpers::QuestUIHelper::showQuestDescription(quest);
}

void HUDQuestIcon::showQuestArrow(const std::shared_ptr<platform::DisplayObject>& arrow) {
    if (isDisposed() || !arrow) {
        return;
    }
    hideQuestArrow();
    arrow_ = arrow;
    // Beside the icon, halfway down; the column's icons sit one above the other, so the right
    // side is free.
    arrow_->setX(width());
    arrow_->setY((height() - arrow_->height()) / 2);
    platform::Sprite::addChild(arrow_);
    const double duration = vess::managers::RuleManager::instance().getAlertDuration();
    if (duration > 0) {
        arrowTask_ = platform::MainLoop::instance().callAfter(duration, [this] {
            arrowTask_ = 0;
            hideQuestArrow();
        });
    }
}

void HUDQuestIcon::hideQuestArrow() {
    platform::MainLoop::instance().cancel(arrowTask_);
    arrowTask_ = 0;
    if (arrow_ && arrow_->parent() == this) {
        platform::Sprite::removeChild(arrow_.get());
    }
    arrow_.reset();
}

void HUDQuestIcon::showRewardAnimation() {
    const std::string key = macroQuestKey();
    std::string title = r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
        key + "_title", vess::datatypes::I18nGroupsEnum::MACRO_QUEST_TYPE);
    showBanner(title.empty() ? key : title, true);
}

void HUDQuestIcon::showProgressAnimation() {
    showBanner(r51core::managers::I18nManager::instance().getTextByKeyAndGroup("PROGRESS", "generic"), false);
}

std::string HUDQuestIcon::bannerText() const {
    return banner_ ? banner_->text() : std::string();
}

void HUDQuestIcon::showBanner(const std::string& text, bool thenLeaveTheColumn) {
    if (isDisposed()) {
        return;
    }
    // A reward banner after a progress one still takes the icon away.
    leaveAfterBanner_ = leaveAfterBanner_ || thenLeaveTheColumn;
    if (!banner_) {
        banner_ = std::make_shared<platform::TextField>();
        banner_->setName("questBanner");
        banner_->setBackground(true);
        banner_->setBackgroundColor(0x3A2410);
        banner_->setTextColor(0xFFFFFF);
        banner_->setWidth(BANNER_WIDTH);
        banner_->setHeight(BANNER_HEIGHT);
        banner_->setMouseEnabled(false);
    }
    banner_->setText(text);
    banner_->setX(width());
    banner_->setY(height() - BANNER_HEIGHT);
    platform::Sprite::addChild(banner_);
    platform::MainLoop::instance().cancel(bannerTask_);
    bannerTask_ = platform::MainLoop::instance().callAfter(BANNER_MS, [this] {
        bannerTask_ = 0;
        endBanner();
    });
}

void HUDQuestIcon::endBanner() {
    if (banner_ && banner_->parent() == this) {
        platform::Sprite::removeChild(banner_.get());
    }
    banner_.reset();
    if (!std::exchange(leaveAfterBanner_, false)) {
        return;
    }
    // The redeemed quest's icon goes; the column lays out what it still holds, so a quest that
    // waited for this one as its prerequisite shows.
    // The column and the display list may hold the last references: kept alive to the end here.
    const auto self = shared_from_this();
    auto* column = dynamic_cast<components::QuestIconColumn*>(parent());
    removeFromParent();
    if (column != nullptr) {
        column->removeQuestIcon(getUniqueKey());
    }
}

void HUDQuestIcon::dispose() {
    platform::MainLoop::instance().cancel(arrowTask_);
    platform::MainLoop::instance().cancel(bannerTask_);
    arrowTask_ = 0;
    bannerTask_ = 0;
    click_ = {};
    hideQuestArrow();
    banner_.reset();
    QuestIcon::dispose();
}

} // namespace vess::quests::ui::icons

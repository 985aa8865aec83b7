#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/quests/ui/icons/QuestIcon.h"

namespace platform {
class TextField;
}

namespace vess::quests::ui::icons {

// The world HUD's icon of one macro quest, named by the quest's key. A tap redeems a completed
// quest, or queues an intro never shown and takes the next one, or opens the quest's description.
// It holds the reminder arrow it is given beside itself for the rule quest/alert_duration (or until
// taken back when the rule gives none) and shows the reward and progress banners; after its reward
// banner it takes itself out of its column.
//
// The quest task screens build this icon's look; until then its banners are a plain text strip.
class HUDQuestIcon : public QuestIcon {
public:
    static constexpr double BANNER_MS = 1500;

    HUDQuestIcon(ConstructionKey key, MacroQuest macroQuest);
    ~HUDQuestIcon() override;

    void showQuestArrow(const std::shared_ptr<platform::DisplayObject>& arrow);
    void hideQuestArrow();
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& questArrow() const { return arrow_; }
    void showRewardAnimation();
    void showProgressAnimation();
    // The banner on display: its text, "" while none shows.
    [[nodiscard]] std::string bannerText() const;
    void tap();

    void dispose() override;

protected:
    void onAssetsArrived() override;

private:
    void showBanner(const std::string& text, bool thenLeaveTheColumn);
    void endBanner();

    platform::ScopedListener click_;
    std::shared_ptr<platform::DisplayObject> arrow_;
    std::shared_ptr<platform::TextField> banner_;
    std::uint64_t arrowTask_ = 0;
    std::uint64_t bannerTask_ = 0;
    bool leaveAfterBanner_ = false;
};

} // namespace vess::quests::ui::icons

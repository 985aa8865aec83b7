#pragma once

#include "platform/display/Rectangle.h"
#include "vess/quests/ui/icons/HUDQuestIcon.h"

namespace vess::t4::ui::icons {

// The icon of the active tier-4 macro quest in the HUD's right column: it slides in from the right
// (not from the left), plays no click sound, takes no newly-unlocked slide, and opens the tier-4
// description instead of the common one. A completed quest is redeemed on the first tap only.
class T4QuestIcon : public quests::ui::icons::HUDQuestIcon {
public:
    static constexpr double SLIDE_FROM = 300; // points right of the middle, times the UI scale
    static constexpr double SLIDE_TO = -150;

    T4QuestIcon(ConstructionKey key, MacroQuest macroQuest);

    void tweenIn(std::function<void()> cbf = nullptr) override;
    // Taps are no longer answered (a completed quest was sent to be redeemed).
    [[nodiscard]] bool tapsIgnored() const { return redeemed_; }
    [[nodiscard]] const platform::Rectangle& visibleArea() const { return visibleArea_; }

protected:
    void onStage() override;
    void onLoadingNewQuest(platform::Event& event) override { static_cast<void>(event); }
    void showPopUp(platform::Event& event) override;
    void onAddTweenFinished(const std::function<void()>& cbf) override;

private:
    [[nodiscard]] double targetX() const;

    platform::Rectangle visibleArea_;
    bool redeemed_ = false;
};

} // namespace vess::t4::ui::icons

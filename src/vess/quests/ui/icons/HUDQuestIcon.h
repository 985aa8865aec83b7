#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/quests/ui/icons/QuestIcon.h"

namespace platform {
class MovieClip;
class Sprite;
class TextField;
} // namespace platform
namespace r51core::ui {
class CustomTextField;
}
namespace vess::quests::ui::icons {

// The world HUD's icon of one macro quest, named by the quest's key (what a script's "tap_on"
// names it by). Over its picture it shows a frame whose status label says for six seconds what
// the last refresh found ("Completed", "Unlocked", "Progress"), the tick of a completed quest, and
// the column's notice arrow while lent. A tap redeems a completed quest once, or plays an unseen
// intro first, or opens the description. The completion banner takes the icon off the column;
// the progress banner leaves it in place.
class HUDQuestIcon : public QuestIcon {
public:
    // Seconds; class-wide, and a screen may change them at run time.
    static inline double TWEEN_TIME = 0.25;
    static inline double TWEEN_IN_TIME = 1.5;
    static inline double TWEEN_OUT_TIME = 1.5;

    static constexpr double STATUS_MS = 6000;
    // The ring of the frame art, without its status label.
    static constexpr double FRAME_SIZE = 96;
    static constexpr double POP_SCALE = 1.05;
    // The banners' clip stops on this frame, counted from 1.
    static constexpr int BANNER_LAST_FRAME = 51;
    // The banner's text field, where the art puts it: in its "questBanner" strip, or directly. The
    // quest-book button plays the same banner.
    [[nodiscard]] static std::shared_ptr<platform::TextField> bannerTextField(platform::MovieClip& banner);
    // Points, times the UI scale factor.
    static constexpr double TWEEN_IN_FROM_X = -350;
    static constexpr double TWEEN_IN_DELAY = 1; // seconds
    static constexpr double TWEEN_OUT_BULGE = 10;
    static constexpr double TWEEN_OUT_DISTANCE = 150;
    static constexpr const char* CLICK_SOUND = "$CATALOG$/sounds/UI/BV_UI_Click.mp3";

    HUDQuestIcon(ConstructionKey key, MacroQuest macroQuest);
    ~HUDQuestIcon() override;

    // The status label from the quest's state: nothing without a quest or before the art is in.
    void refresh() override;
    void showQuestArrow(const std::shared_ptr<platform::DisplayObject>& arrow);
    void hideQuestArrow();
    // The arrow lent to the icon, while it is held (shown or waiting for the picture's size).
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& questArrow() const { return arrow_; }
    virtual void tweenIn(std::function<void()> cbf = nullptr);
    // Slides out, leaves the column, then calls `cbf`.
    void removeFromColumn(const std::function<void()>& cbf = nullptr) override;
    void showRewardAnimation(const std::string& key);
    void showProgressAnimation(const std::string& key);
    [[nodiscard]] int getXCoordinate() const;

    // The word on the status label while it shows, else "".
    [[nodiscard]] std::string statusText() const;
    [[nodiscard]] bool tickShown() const;
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& banner() const { return banner_; }
    // The banner's text as it was last written, "" before.
    [[nodiscard]] std::string bannerText() const;

    void dispose() override;

protected:
    // The tap's pop: the scale to `to` over TWEEN_TIME, then `then` (never on a disposed icon).
    void pop(double to, std::function<void()> then);
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;
    virtual void showPopUp(platform::Event& event);
    virtual void onLoadingNewQuest(platform::Event& event);
    virtual void stopGlow(platform::Event& event);
    virtual void onAddTweenFinished(const std::function<void()>& cbf);

private:
    enum class Banner { NONE, REWARD, PROGRESS };

    void showStatus(const std::string& word);
    void placeQuestArrow();
    void hideStatus();
    void cancelStatusTimer();
    void playBanner(Banner kind);
    void onBannerLastFrame();
    void writeBannerText(const std::string& text, double fieldScale);
    void killTweens();

    platform::ScopedListener click_;
    platform::ScopedListener newQuest_;
    std::shared_ptr<platform::Sprite> tick_;
    std::shared_ptr<platform::Sprite> frame_;
    std::shared_ptr<platform::DisplayObject> statusLabel_;
    std::shared_ptr<r51core::ui::CustomTextField> statusText_;
    std::shared_ptr<r51core::ui::CustomTextField> bannerText_;
    std::shared_ptr<platform::DisplayObject> arrow_;
    std::shared_ptr<platform::MovieClip> banner_;
    std::function<void()> removeCallback_;
    std::string bannerKey_;
    Banner playing_ = Banner::NONE;
    // The column the completion banner took the icon out of, whose register still names it.
    std::weak_ptr<platform::DisplayObject> bannerColumn_;
    std::uint64_t statusTask_ = 0;
    std::uint64_t arrowTask_ = 0;
    bool arrowWaitsForPicture_ = false;
};

} // namespace vess::quests::ui::icons

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vess/quests/ui/icons/QuestIconImage.h"

namespace vess::quests::ui::components {
class T2TimerUIComponent;
}

namespace vess::quests::ui::icons {

// The picture of a time-limited (tier-2) kingdom's icon with the time left over it. The overlay
// shows once the picture has loaded or failed; the countdown refreshes while the widget is on the
// stage and its last two days run, and stops for good once the widget is off the stage.
class T2QuestIconImage : public QuestIconImage {
public:
    T2QuestIconImage(ConstructionKey key, std::string macroQuestTypeKey, std::string islandKey);
    ~T2QuestIconImage() override;

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& overlay() const { return overlay_; }
    // The countdown's text, "" before the overlay is in.
    [[nodiscard]] std::string timeText() const;
    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void onIconLoaded(const std::shared_ptr<platform::Bitmap>& bmp) override;
    void onFallback() override;
    void onIconError() override;

private:
    void showOverlay();
    void updateLoop();

    std::shared_ptr<platform::Sprite> overlay_;
    std::shared_ptr<platform::TextField> timeField_;
    std::unique_ptr<components::T2TimerUIComponent> timer_;
    std::uint64_t loopTask_ = 0;
};

} // namespace vess::quests::ui::icons

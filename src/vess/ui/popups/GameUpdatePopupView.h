#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace platform {
class Event;
class MovieClip;
class Sprite;
} // namespace platform

namespace vess::ui::popups {

// The update popup's view, from the symbol "GameUpdatePopup": a title with a second line ("###"
// between them), up to three bullet points ("###" between them), "Update Now!" and, when asked
// for, "Refresh". Building it stores when it was last shown.
class GameUpdatePopupView : public PopupViewBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::GameUpdatePopupView";
    static constexpr const char* UPDATE_LABEL = "Update Now!";
    static constexpr const char* REFRESH_LABEL = "Refresh";

    GameUpdatePopupView(ConstructionKey key, std::string title, std::string message, bool showTwoButtons,
                        bool showXButton);

    // Opens the platform's update address outside the game; the popup stays.
    void forceUpdateGame(platform::Event* e = nullptr);
    // Schedules a soft restart, then closes the popup holding the view.
    void forceGameRefresh(platform::Event* e = nullptr);

    // Only an absolute http or https address goes outside the game.
    [[nodiscard]] static bool isOpenableAddress(const std::string& url);
    // `text` cut at every "###".
    [[nodiscard]] static std::vector<std::string> splitParts(const std::string& text);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& buttonRow() const { return buttonRow_; }

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;

private:
    std::string title_;
    std::string message_;
    bool showTwoButtons_;
    std::shared_ptr<platform::MovieClip> clip_;
    std::shared_ptr<platform::Sprite> buttonRow_;
};

} // namespace vess::ui::popups

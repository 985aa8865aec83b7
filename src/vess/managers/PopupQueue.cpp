#include "vess/managers/PopupQueue.h"

#include "backend/VO/LevelTypeVO.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"

namespace vess::managers {

namespace {

void dropped(const std::string& request) {
    korvex::KorvexHub::log().verbose("PopupQueue", "nothing installed; dropped %s", request);
}

class NoPopupQueue final : public IPopupQueue {
public:
    void showSmallPopup(const std::string& message, const std::string&) override {
        dropped("showSmallPopup " + message);
    }
    // The callback is neither kept nor run, so a caller must not count on it to continue its own
    // work.
    void showBuyMoreGoldPopup(std::function<void()>) override { dropped("showBuyMoreGoldPopup"); }
    void showLevelUpPopup(const std::shared_ptr<backend::VO::LevelTypeVO>& levelRow) override {
        // A null row is logged as "null" instead of being read; a row of level 12 gives
        // "showLevelUpPopup 12".
        dropped("showLevelUpPopup " + (levelRow ? std::to_string(levelRow->level) : "null"));
    }
    void killActivePopups() override { dropped("killActivePopups"); }
};

} // namespace

IPopupQueue& PopupQueue::none() {
    static NoPopupQueue none;
    return none;
}

} // namespace vess::managers

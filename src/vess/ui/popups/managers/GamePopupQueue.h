#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/seams/IPopupQueue.h"

namespace vess::ui::popups {

// The popups the data managers ask for: the small template with one button that closes it, the
// need-more-gold popup, the level-up popup, and the queue's kill of every popup on screen.
class GamePopupQueue final : public backend::seams::IPopupQueue {
public:
    void showSmallPopup(const std::string& message, const std::string& buttonText) override;
    void showSmallPopupWithClose(const std::string& message, const std::string& buttonText,
                                 std::function<void()> onClose) override;
    // At once, above whatever asked for the gold; `onClose` runs as it leaves the screen.
    void showBuyMoreGoldPopup(std::function<void()> onClose) override;
    // Queued as a normal popup: a scene holds it back until the player leaves it.
    void showLevelUpPopup(const std::shared_ptr<backend::VO::LevelTypeVO>& levelRow) override;
    void killActivePopups() override;
};

} // namespace vess::ui::popups

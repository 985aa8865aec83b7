#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Singleton.h"
#include "vess/managers/PopupQueue.h"

namespace vess::ui::popups {

// The popups the game asks for by kind, from the managers below through their popup queue and from
// the pages and controllers directly: the small template with one button that closes it, the
// need-more-gold popup, the level-up popup, and the queue's kill of every popup on screen. It keeps
// nothing: every call goes straight to the popup manager.
class GamePopupQueue final
    : public vess::managers::IPopupQueue,
      public platform::Singleton<GamePopupQueue, platform::ProcessReset::Scope::Process,
                                 platform::NothingToReset> {
    friend Singleton;

public:
    void showSmallPopup(const std::string& message, const std::string& buttonText) override;
    // The same as an independent popup over any other; `onClose` (may be empty) runs when it closes.
    void showSmallPopupWithClose(const std::string& message, const std::string& buttonText,
                                 std::function<void()> onClose);
    // At once, above whatever asked for the gold; `onClose` runs as it leaves the screen.
    void showBuyMoreGoldPopup(std::function<void()> onClose) override;
    // Queued as a normal popup: a scene holds it back until the player leaves it.
    void showLevelUpPopup(const std::shared_ptr<backend::VO::LevelTypeVO>& levelRow) override;
    void killActivePopups() override;

private:
    GamePopupQueue() = default;
};

} // namespace vess::ui::popups

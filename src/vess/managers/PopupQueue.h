#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vess/util/InstalledSlot.h"

namespace backend::VO {
class LevelTypeVO;
}

namespace vess::managers {

// The popups the managers and the player's state open: they sit below the UI that draws them, so
// they reach its popup queue only through this; the game root installs the UI's queue.
class IPopupQueue {
public:
    virtual ~IPopupQueue() = default;
    // The small message popup with one button that closes it.
    virtual void showSmallPopup(const std::string& message, const std::string& buttonText) = 0;
    // The need-more-gold popup; `onClose` (may be empty) runs when it closes.
    virtual void showBuyMoreGoldPopup(std::function<void()> onClose) = 0;
    virtual void showLevelUpPopup(const std::shared_ptr<backend::VO::LevelTypeVO>& levelRow) = 0;
    // Closes every popup that is up.
    virtual void killActivePopups() = 0;
};

// Where the queue is reached. With nothing installed no popup opens: each request is dropped with a
// line in the verbose log, so that a manager run on its own still says what it would have shown.
class PopupQueue : public vess::util::InstalledSlot<PopupQueue, IPopupQueue> {
public:
    [[nodiscard]] static IPopupQueue& none();
};

} // namespace vess::managers

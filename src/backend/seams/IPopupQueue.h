#pragma once

#include <functional>
#include <memory>
#include <string>

namespace backend::VO {
class LevelTypeVO;
}

namespace backend::seams {

// The game popups that the data managers open through the popup queue, and the queue's own
// clean-up. The popup framework and the progression popups implement it.
class IPopupQueue {
public:
    virtual ~IPopupQueue() = default;
    // The small message popup with one button that closes it.
    virtual void showSmallPopup(const std::string& message, const std::string& buttonText) = 0;
    // The same as an independent popup over any other; `onClose` (may be empty) runs when it closes.
    virtual void showSmallPopupWithClose(const std::string& message, const std::string& buttonText,
                                         std::function<void()> onClose) = 0;
    // The need-more-gold popup; `onClose` runs when it closes.
    virtual void showBuyMoreGoldPopup(std::function<void()> onClose) = 0;
    virtual void showLevelUpPopup(const std::shared_ptr<VO::LevelTypeVO>& levelRow) = 0;
    // Closes every popup that is up.
    virtual void killActivePopups() = 0;
};

} // namespace backend::seams

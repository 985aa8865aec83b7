#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/seams/IPopupQueue.h"

namespace vess::ui::popups {

// The popups the data managers ask for: the small template with one button that closes it, the
// need-more-gold popup, and the queue's kill of every popup on screen. The level-up popup goes to
// `later`, the implementation this one replaced, until it is built.
class GamePopupQueue final : public backend::seams::IPopupQueue {
public:
    explicit GamePopupQueue(std::shared_ptr<backend::seams::IPopupQueue> later) : later_(std::move(later)) {}

    void showSmallPopup(const std::string& message, const std::string& buttonText) override;
    // At once, above whatever asked for the gold; `onClose` runs as it leaves the screen.
    void showBuyMoreGoldPopup(std::function<void()> onClose) override;
    void showLevelUpPopup(const std::shared_ptr<backend::VO::LevelTypeVO>& levelRow) override {
        later_->showLevelUpPopup(levelRow);
    }
    void killActivePopups() override;

private:
    std::shared_ptr<backend::seams::IPopupQueue> later_;
};

} // namespace vess::ui::popups

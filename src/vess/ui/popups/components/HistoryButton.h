#pragma once

#include <functional>
#include <memory>

#include "vess/ui/base/UIComponentSprite.h"

namespace vess::ui::popups::history {
class PopupHistoryManager;
}

namespace vess::ui::popups {

// The back button of a page header: active while its history has a page to go back to; a click
// runs the revert function.
class HistoryButton : public UIComponentSprite {
public:
    static constexpr const char* NAME = "historyBackBtn";

    explicit HistoryButton(ConstructionKey key, std::function<void()> historyRevertFunction = nullptr);

    [[nodiscard]] std::shared_ptr<vess::ui::popups::history::PopupHistoryManager> historyManager() const {
        return historyManager_.lock();
    }
    // Also makes that history's hasHistory the validation (none for null). Held weakly: the
    // history belongs to the page holder.
    void setHistoryManager(const std::shared_ptr<vess::ui::popups::history::PopupHistoryManager>& value);
    // The validation's answer; false without one.
    [[nodiscard]] bool isActive() const {
        return historyValidationFunction ? historyValidationFunction() : false;
    }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& button() const { return button_; }

    void dispose() override;

    std::function<bool()> historyValidationFunction;
    std::function<void()> historyRevertFunction;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    virtual void onClicked(platform::Event& event);

private:
    std::weak_ptr<vess::ui::popups::history::PopupHistoryManager> historyManager_;
    std::shared_ptr<platform::Sprite> button_;
    platform::ScopedListener click_;
};

} // namespace vess::ui::popups

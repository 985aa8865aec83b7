#pragma once

#include <functional>
#include <memory>
#include <string>

#include "vess/ui/popups/VessPopup.h"

namespace platform {
class TextField;
}

namespace vess::ui::popups {

// The congratulation at the end of a scene: a message and two buttons, each handing control back
// to the flow that opened it (its callback runs, then the popup closes). The queue sorts it last
// of the classes it orders.
class CongratzPopup : public VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::CongratzPopup";
    static constexpr double MESSAGE_WIDTH = 600;
    static constexpr double MESSAGE_HEIGHT = 300;

    CongratzPopup(ConstructionKey key, std::function<void()> continueCallback,
                  std::function<void()> playAgainCallback, std::string message);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& doneButton() const { return done_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& playAgainButton() const { return playAgain_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& messageField() const { return message_; }

protected:
    void addAssetsRequired() override;
    void render() override;

private:
    void choose(const std::function<void()>& callback, const char* slot);

    std::function<void()> continueCallback_;
    std::function<void()> playAgainCallback_;
    std::string text_;
    bool chosen_ = false;
    std::shared_ptr<platform::Sprite> done_;
    std::shared_ptr<platform::Sprite> playAgain_;
    std::shared_ptr<platform::TextField> message_;
};

} // namespace vess::ui::popups

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "vess/ui/popups/TwoButtonPopupBase.h"

namespace vess::HOG::ui::popups {

// Asks the player, during a scene, whether to leave it: "EXIT" leaves the scene, "RESUME" (or the
// back key) goes back to it. Left only through its two buttons or the back key.
class HogExitConfirmationPopup : public vess::ui::popups::TwoButtonPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.HOG.ui.popups::HogExitConfirmationPopup";

    explicit HogExitConfirmationPopup(ConstructionKey key);

    // The row that holds both buttons once built, centred on the panel.
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& buttonRow() const { return buttonRow_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& exitButton() const { return _button1Sprite; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& resumeButton() const { return _button2Sprite; }

protected:
    void addAssetsRequired() override;
    void init() override;
    [[nodiscard]] std::optional<std::string> getTitleText() const override;
    [[nodiscard]] std::optional<std::string> getBodyText() const override;
    [[nodiscard]] std::optional<std::string> getButton1Text() const override;
    [[nodiscard]] std::optional<std::string> getButton2Text() const override;
    void onButton1Clicked(platform::Event* e = nullptr) override;
    void onButton2Clicked(platform::Event* e = nullptr) override;

private:
    void layOutButtonRow();

    std::shared_ptr<platform::Sprite> buttonRow_;
};

} // namespace vess::HOG::ui::popups

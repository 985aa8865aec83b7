#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/popups/OneButtonPopupBase.h"

namespace platform {
class MovieClip;
}

namespace vess::ui::popups {

// Over a loaded scene before its first module plays, when the full-screen test is on: a tap on the
// button, the dim overlay or the art's background plays the full-screen transition with the
// popup's title, and the popup closes itself at the transition's last frame; the scene flow starts
// play as it goes. Taps during the transition change nothing.
class HogPlayReadyToStartPopup : public OneButtonPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups::HogPlayReadyToStartPopup";

    explicit HogPlayReadyToStartPopup(ConstructionKey key);

    [[nodiscard]] bool closing() const { return closing_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& transition() const { return transition_; }

    void closeThisPopup(platform::Event* event = nullptr) override;
    void dispose() override;

protected:
    void addAssetsRequired() override;
    void init() override;
    void onButtonClicked(platform::Event* e = nullptr) override;
    [[nodiscard]] std::optional<std::string> getTitleText() const override;
    [[nodiscard]] std::optional<std::string> getBodyText() const override;
    [[nodiscard]] std::optional<std::string> getButtonText() const override;
    [[nodiscard]] r51core::assets::AssetDescriptorPtr getAssetDescriptor() const override;
    // Starts the closing: the transition plays in place of the popup's art.
    virtual void onClosePopup(platform::Event* event = nullptr);

private:
    bool closing_ = false;
    std::shared_ptr<platform::MovieClip> transition_;
    platform::ScopedListener overlayTap_;
    platform::ScopedListener backgroundTap_;
};

} // namespace vess::ui::popups

#pragma once

#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace platform {
class Shape;
class Sprite;
} // namespace platform

namespace vess::syncedgame {

// The welcome's view, without a close button: the art scaled to the visible height and centred
// over an opaque black backdrop, a start button and a Facebook button. While a Facebook login runs
// both buttons are disabled and carry a spinner; a failed login gives them back.
class MobileWelcomePopupView : public ui::popups::PopupViewBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.syncedgame::MobileWelcomePopupView";

    MobileWelcomePopupView(ConstructionKey key, std::function<void()> startAction);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& art() const { return art_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& startButton() const { return startBtn_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& facebookButton() const { return facebookBtn_; }
    [[nodiscard]] bool loggingIn() const { return loggingIn_; }

    void onStartClicked();
    void onFacebookClicked();

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;
    void onStageResized(platform::Event& e) override;

private:
    void track(const char* contextSuffix, const char* message) const;
    void setIdle();
    void onSyncAccountChanged(platform::Event& e);

    std::function<void()> startAction_;
    std::shared_ptr<platform::Sprite> art_;
    std::shared_ptr<platform::Shape> backdrop_;
    std::shared_ptr<platform::Sprite> startBtn_;
    std::shared_ptr<platform::Sprite> facebookBtn_;
    std::shared_ptr<platform::DisplayObject> startSpinner_;
    std::shared_ptr<platform::DisplayObject> facebookSpinner_;
    double artHeight_ = 0;
    double artWidth_ = 0;
    bool loggingIn_ = false;
    platform::ScopedListener loginFailed_;
    platform::ScopedListener syncChanged_;
};

} // namespace vess::syncedgame

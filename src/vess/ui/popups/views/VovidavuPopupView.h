#pragma once

#include <memory>

#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class Sprite;
} // namespace platform

namespace vess::ui::popups {

class SmallPopupBackground;

// The idle hint's view: its texts on the small popups' background, not-now and show-me buttons and
// a close button. Not-now and close leave a running scene first.
class VovidavuPopupView : public PopupViewBase {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.popups.views::VovidavuPopupView";

    explicit VovidavuPopupView(ConstructionKey key);

    [[nodiscard]] const std::shared_ptr<platform::Sprite>& doneButton() const { return doneBtn_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& showButton() const { return showBtn_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& foreground() const { return foreground_; }

    void closeParentPopup(platform::Event* event = nullptr) override;
    void dispose() override;

protected:
    void updateLayout() override;
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    virtual void setupUI();
    virtual void configureCloseBtn();

    std::shared_ptr<SmallPopupBackground> background_;

private:
    std::shared_ptr<platform::MovieClip> foreground_;
    std::shared_ptr<platform::Sprite> doneBtn_;
    std::shared_ptr<platform::Sprite> showBtn_;
    std::shared_ptr<platform::DisplayObjectContainer> inklingImg_;
    std::shared_ptr<platform::DisplayObjectContainer> vovidavuImg_;
};

} // namespace vess::ui::popups

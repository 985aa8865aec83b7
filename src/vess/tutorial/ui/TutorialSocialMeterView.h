#pragma once

#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/popups/views/SocialMeterView.h"

namespace vess::tutorial::ui {

class TutorialArrow;
namespace highlightUI {
class RectangleCutHighlightUI;
}

// The social ink meter page in the tutorial. On the first "show_help_button_highlight" of the
// global bus (the help-button step's) its help button glows under a nearly clear cut-out with an
// arrow on top; the tap in the cut closes every popup, the page with them, without asking friends
// for ink. An event that comes before the page's art is in is kept until the page announces
// "social_meter_ready". The page listens only while it lives: once disposed it hears nothing,
// and a cut still open goes with it.
class TutorialSocialMeterView : public vess::ui::popups::SocialMeterView {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.tutorial.ui::TutorialSocialMeterView";
    static constexpr double CUT_ALPHA = 0.01;
    static constexpr const char* ARROW_SIDE = "top";

    // `onCloseCallback` is not used; the page holder makes the page with none.
    explicit TutorialSocialMeterView(ConstructionKey key, std::function<void()> onCloseCallback = nullptr);
    ~TutorialSocialMeterView() override;

    [[nodiscard]] bool listening() const { return helpEvent_.active(); }
    [[nodiscard]] bool waitingForMeter() const { return meterReady_.active(); }
    // The overlay once opened on the help button, else null.
    [[nodiscard]] const std::shared_ptr<highlightUI::RectangleCutHighlightUI>& cut() const { return cut_; }

    void dispose() override;

protected:
    void setupUI() override;

private:
    void onShowHelpButtonHighlight();
    void highlightHelpButton();
    void openCut();
    void onCutTapped();

    bool uiBuilt_ = false;
    bool cutAsked_ = false;
    std::shared_ptr<TutorialArrow> arrow_;
    std::shared_ptr<highlightUI::RectangleCutHighlightUI> cut_;
    platform::ScopedListener helpEvent_;
    platform::ScopedListener meterReady_;
    platform::ScopedListener arrowReady_;
    platform::ScopedListener arrowFailed_;
};

} // namespace vess::tutorial::ui

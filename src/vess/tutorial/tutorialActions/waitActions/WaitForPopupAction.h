#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"
#include "vess/tutorial/tutorialActions/waitActions/UIBlockerHold.h"

namespace vess::ui::popups {
class PopupSubview;
}

namespace vess::tutorial::tutorialActions::waitActions {

// "popup_action": the UI blocked until the page named by "name" is the current page of the staged
// full-screen page holder and has all its art. A holder already up with another page is followed
// no further than that page's readiness.
class WaitForPopupAction : public TutorialBaseAction {
public:
    // Whether `page` is of the class a "name" stands for; any other name matches no page.
    [[nodiscard]] static bool matches(const std::string& name, const vess::ui::popups::PopupSubview* page);

    // The page watched last for readiness.
    std::shared_ptr<vess::ui::popups::PopupSubview> subview;

protected:
    friend class TutorialBaseAction;
    explicit WaitForPopupAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    // The test at the start and after a page was put up: true when the step ended.
    bool testStagedPage();
    void onShowPopup();
    void onSubviewReady();
    void onPageReady();
    void watch(const std::shared_ptr<vess::ui::popups::PopupSubview>& page);

    UIBlockerHold blocker_;
    platform::ScopedListener showListener_;
    platform::ScopedListener subviewListener_;
    std::vector<platform::ScopedListener> pageListeners_;
};

} // namespace vess::tutorial::tutorialActions::waitActions

#include "vess/tutorial/ui/TutorialSocialMeterView.h"

#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/ui/TutorialArrow.h"
#include "vess/tutorial/ui/highlightUI/RectangleCutHighlightUI.h"
#include "vess/ui/consts/UIFilters.h"

namespace vess::tutorial::ui {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<TutorialSocialMeterView>(
        TutorialSocialMeterView::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

TutorialSocialMeterView::TutorialSocialMeterView(ConstructionKey key, std::function<void()> onCloseCallback)
    : SocialMeterView(key) {
    static_cast<void>(onCloseCallback);
    // Held by the page: removed at its dispose, and at the latest with the page itself.
    helpEvent_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        std::string(events::TutorialEvent::SHOW_HELP_BUTTON_HIGHLIGHT),
        [this](platform::Event&) { onShowHelpButtonHighlight(); });
}

TutorialSocialMeterView::~TutorialSocialMeterView() = default;

void TutorialSocialMeterView::setupUI() {
    SocialMeterView::setupUI();
    uiBuilt_ = true;
}

void TutorialSocialMeterView::onShowHelpButtonHighlight() {
    // Once: later events find the page deaf.
    helpEvent_ = platform::ScopedListener();
    if (isDisposed()) {
        return;
    }
    if (_helpButton) {
        highlightHelpButton();
        return;
    }
    if (uiBuilt_) {
        platform::trace(
            "TutorialSocialMeterView: the meter's art has no help button; nothing is highlighted");
        return;
    }
    // The page announces its parts once they are built; the help button is among them then.
    meterReady_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        SOCIAL_METER_READY, [this](platform::Event&) {
            if (!_helpButton) {
                return; // another meter page's, or this one's without its button
            }
            meterReady_ = platform::ScopedListener();
            highlightHelpButton();
        });
}

void TutorialSocialMeterView::highlightHelpButton() {
    if (isDisposed() || !_helpButton || arrow_) {
        return;
    }
    _helpButton->setFilters({vess::ui::UIFilters::TUTORIAL_FILTER()});
    // This arrow only tells when the arrow's art is in; the overlay draws its own.
    arrow_ = TutorialArrow::make();
    if (arrow_->isAllReady() || arrow_->failed()) {
        openCut();
        return;
    }
    auto onSettled = [this](platform::Event&) {
        arrowReady_ = platform::ScopedListener();
        arrowFailed_ = platform::ScopedListener();
        openCut();
    };
    arrowReady_ = arrow_->addEventListener(TutorialArrow::ASSETS_READY_EVENT, onSettled);
    // Without its art the cut still opens, drawn without an arrow, as the overlay does.
    arrowFailed_ = arrow_->addEventListener(TutorialArrow::ARROW_FAILED_EVENT, onSettled);
}

void TutorialSocialMeterView::openCut() {
    if (cutAsked_ || isDisposed() || !_helpButton) {
        return;
    }
    cutAsked_ = true;
    const platform::DisplayObject* space = _helpButton->stage();
    if (space == nullptr) {
        space = r51core::device::StageReference::stage();
    }
    if (space == nullptr) {
        platform::trace("TutorialSocialMeterView: the help button is on no stage; no cut is opened");
        return;
    }
    const auto bounds = _helpButton->getBounds(space);
    const double toDesign = 1 / r51core::device::StageReference::stageUIscaleX();
    const platform::Rectangle rect{bounds.x * toDesign, bounds.y * toDesign, bounds.width * toDesign,
                                   bounds.height * toDesign};
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    cut_ = highlightUI::RectangleCutHighlightUI::make(
        rect,
        [this, weak] {
            auto self = weak.lock();
            if (self && !isDisposed()) {
                onCutTapped();
            }
        },
        CUT_ALPHA, ARROW_SIDE);
}

void TutorialSocialMeterView::onCutTapped() {
    if (_helpButton) {
        _helpButton->setFilters({});
    }
    // Closes the meter page too; the button's own ask for ink is not run.
    r51core::popups::PopupManager::instance().killActivePopups();
}

void TutorialSocialMeterView::dispose() {
    if (isDisposed()) {
        return;
    }
    helpEvent_ = platform::ScopedListener();
    meterReady_ = platform::ScopedListener();
    arrowReady_ = platform::ScopedListener();
    arrowFailed_ = platform::ScopedListener();
    if (arrow_) {
        arrow_->dispose();
        arrow_.reset();
    }
    // A cut over a page that is gone would hold the screen's input for ever.
    if (auto cut = std::exchange(cut_, nullptr)) {
        cut->dispose();
    }
    SocialMeterView::dispose();
}

} // namespace vess::tutorial::ui

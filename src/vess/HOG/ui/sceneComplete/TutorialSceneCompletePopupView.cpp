/*
 * Changes the scene tally for the tutorial by hiding the reward forms and, on request, pointing an
 * arrow at the Done button. addTutorialArrow makes the arrow once and either shows it at once or
 * waits for its assets; showArrow then measures Done and puts the arrow, inside a wrapper
 * component, on the tooltip layer. Since that layer lies outside the view, dispose has to take the
 * wrapper off it before the base class cleans up.
 */
#include "vess/HOG/ui/sceneComplete/TutorialSceneCompletePopupView.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "r51core/device/StageReference.h"
#include "r51core/ui/core/UIComponent.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/TutorialArrows.h"

namespace vess::HOG::ui::sceneComplete {

namespace {
// The variable exists only so that its initialiser runs during static initialisation and registers
// the class under its qualified name.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<TutorialSceneCompletePopupView>(
        TutorialSceneCompletePopupView::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

// extraParams_ is set after the base constructor has finished, so the arrow's flag can't be read
// while the base is being built.
TutorialSceneCompletePopupView::TutorialSceneCompletePopupView(
    ConstructionKey key, std::function<void()> onContinueCB, std::function<void()> playAgainCB,
    Scenes sceneVOList, Results resultVOList, Rewards rewards, Progress sceneProgressVOList,
    double masterLevel, double previousMastery, bool showPlayAgainBtn, platform::amf::Value extraParams,
    Parts parts)
    : SceneCompletePopupView(key, std::move(onContinueCB), std::move(playAgainCB), std::move(sceneVOList),
                             std::move(resultVOList), std::move(rewards), std::move(sceneProgressVOList),
                             masterLevel, previousMastery, showPlayAgainBtn, std::move(parts)),
      extraParams_(std::move(extraParams)) {}

TutorialSceneCompletePopupView::~TutorialSceneCompletePopupView() = default;

// Stops and hides the authored clips, passing over a part that is missing or not a MovieClip, and
// returns five null entries. In a StarController a null entry means that nextStar goes straight
// on, without a reward clip, its sound or the reward callback.
std::vector<std::shared_ptr<platform::MovieClip>> TutorialSceneCompletePopupView::getFormsVector() {
    for (int i = 0; i < FORM_CLIPS; ++i) {
        if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(part("form" + std::to_string(i)))) {
            clip->stop();
            clip->setVisible(false);
        }
    }
    // The stars fill with nothing to reveal under them.
    return std::vector<std::shared_ptr<platform::MovieClip>>(STAR_ENTRIES);
}

// Only a real boolean true counts: a number 1 or a text "true" under the key gives no arrow.
bool TutorialSceneCompletePopupView::arrowAsked() const {
    if (!extraParams_.isObject() || !extraParams_.has(SHOW_ARROW_ON_DONE_BUTTON)) {
        return false;
    }
    const auto flag = extraParams_.get(SHOW_ARROW_ON_DONE_BUTTON);
    return flag.isBoolean() && flag.asBool();
}

void TutorialSceneCompletePopupView::addTutorialArrow() {
    if (!arrowAsked() || _arrow || isDisposed()) {
        return;
    }
    _arrow = vess::ui::TutorialArrows::make();
    if (!_arrow) {
        return;
    }
    if (_arrow->isAllReady()) {
        showArrow();
        return;
    }
    // A failed download never sends it: the arrow is then never shown, and Done works as ever.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    arrowReady_ = _arrow->addEventListener(vess::ui::UIComponentSprite::ASSETS_READY_EVENT,
                                           [this, weak](platform::Event&) {
                                               // The view may be gone when the assets arrive; the
                                               // lock detects that and also keeps the view alive
                                               // during the call.
                                               if (auto self = weak.lock(); self && !isDisposed()) {
                                                   arrowReady_ = platform::ScopedListener();
                                                   showArrow();
                                               }
                                           });
}

void TutorialSceneCompletePopupView::showArrow() {
    const auto& layer = vess::ui::LayerEnum::popupTooltipLayer();
    if (!_arrow || _wrapper || !_doneBtn || !layer) {
        return;
    }
    const platform::DisplayObject* space = _doneBtn->stage();
    if (space == nullptr) {
        space = r51core::device::StageReference::stage();
    }
    if (space == nullptr) {
        platform::trace("TutorialSceneCompletePopupView: Done is on no stage; the arrow is not shown");
        return;
    }
    // Done has just started growing in from nothing: it is measured at the size it grows to, or
    // the arrow would point at its corner.
    const double sx = _doneBtn->scaleX();
    const double sy = _doneBtn->scaleY();
    _doneBtn->setScaleX(1);
    _doneBtn->setScaleY(1);
    const auto bounds = _doneBtn->getBounds(space);
    _doneBtn->setScaleX(sx);
    _doneBtn->setScaleY(sy);

    // Bounds are in stage units and the layer's positions in design units. At a UI scale of 2, a
    // Done with x 300, width 200 and y 600 puts the arrow at x = (300 + 100) / 2 = 200 and y = 600
    // / 2 - 20 / 2 = 290.
    const double toDesign = 1 / r51core::device::StageReference::stageUIscaleX();
    _arrow->setRotation(ARROW_ROTATION);
    _arrow->setX((bounds.x + bounds.width / 2) * toDesign);
    _arrow->setY(bounds.y * toDesign - ARROW_GAP * toDesign);
    auto holder = std::make_shared<platform::Sprite>();
    holder->setName("tutorial_done_arrow");
    holder->addChild(_arrow);
    _wrapper = r51core::ui::UIComponent::create<r51core::ui::UIComponent>(
        std::static_pointer_cast<platform::DisplayObject>(holder));
    layer->addComponent(_wrapper);
}

void TutorialSceneCompletePopupView::removeTutorialArrow() {
    // Only the wait: a shown arrow stays until the view goes.
    arrowReady_ = platform::ScopedListener();
}

void TutorialSceneCompletePopupView::dispose() {
    if (isDisposed()) {
        return;
    }
    arrowReady_ = platform::ScopedListener();
    if (_wrapper) {
        // The member is emptied first, so arrowShown() is already false if removing or disposing
        // the wrapper calls back into the view.
        auto wrapper = std::exchange(_wrapper, nullptr);
        if (auto* layer = wrapper->parent()) {
            layer->removeComponent(*wrapper);
        }
        wrapper->dispose();
    }
    if (_arrow) {
        _arrow->dispose();
        _arrow.reset();
    }
    SceneCompletePopupView::dispose();
}

} // namespace vess::HOG::ui::sceneComplete

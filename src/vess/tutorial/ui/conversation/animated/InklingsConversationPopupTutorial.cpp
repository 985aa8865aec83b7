/*
 * Shows a conversation together with an animated effect held in one static slot for the whole
 * class. The constructor starts a load when the slot is empty or its effect is disposed.
 * showView() polls until the art is there, shows the conversation and adds the effect's container
 * to its GPU view; closeThisPopup() empties the slot and tells the effect to hide. Without a GPU
 * view, after a failed load or when the wait runs out, the conversation is shown alone.
 */
#include "vess/tutorial/ui/conversation/animated/InklingsConversationPopupTutorial.h"

#include <algorithm>
#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ProcessReset.h"
#include "platform/gpu/Sprite.h"
#include "vess/quests/ui/components/IConversationView.h"
#include "vess/stage3DUI/Stage3DUIComponent.h"
#include "vess/ui/stage3DEffects/InklingIntroEffect.h"

namespace vess::tutorial::ui::conversation::animated {

namespace {

using vess::ui::stage3DEffects::InklingIntroEffect;

// The slot is made on first use, and the same first call registers the reset hook, once, so an
// effect cannot be stored before the hook exists.
std::shared_ptr<InklingIntroEffect>& classEffect() {
    static std::shared_ptr<InklingIntroEffect> effect;
    [[maybe_unused]] static const bool tracked =
        platform::ProcessReset::track("vess::tutorial::ui::conversation::animated::InklingsEffect",
                                      [] { InklingsConversationPopupTutorial::dropEffect(); });
    return effect;
}

void log(const std::string& line) {
    platform::trace("InklingsConversationPopupTutorial: " + line);
}

} // namespace

InklingsConversationPopupTutorial::InklingsConversationPopupTutorial(
    const std::shared_ptr<vess::ui::popups::VessPopup>& proxyPopup, MacroQuest macroQuestVO,
    std::function<void()> onCloseCallback, bool isIntro, std::vector<std::string> category,
    datatypes::StepsVO stepsVO)
    : TutorialAnimatedConversationPopup(proxyPopup, std::move(macroQuestVO), std::move(onCloseCallback),
                                        isIntro, std::move(category), std::move(stepsVO), false) {
    if (!classEffect() || classEffect()->isDisposed()) {
        startloadingInklingAnimation();
    }
}

InklingsConversationPopupTutorial::~InklingsConversationPopupTutorial() {
    platform::MainLoop::instance().cancel(retry_);
}

void InklingsConversationPopupTutorial::startloadingInklingAnimation() {
    adoptEffect(InklingIntroEffect::create());
}

void InklingsConversationPopupTutorial::adoptEffect(std::shared_ptr<InklingIntroEffect> effect) {
    dropEffect();
    classEffect() = std::move(effect);
}

const std::shared_ptr<InklingIntroEffect>& InklingsConversationPopupTutorial::effect() {
    return classEffect();
}

void InklingsConversationPopupTutorial::dropEffect() {
    // The effect holds itself until it is disposed: forgetting it alone would leave it loading.
    if (auto effect = std::exchange(classEffect(), nullptr); effect && !effect->isDisposed()) {
        effect->dispose();
    }
}

// Calls the base version by name: going through this class's showView() would meet the same checks
// again and never get past them.
void InklingsConversationPopupTutorial::showWithoutEffect(const char* why) {
    log(why);
    TutorialAnimatedConversationPopup::showView();
}

void InklingsConversationPopupTutorial::showView() {
    // A pending retry turns away further calls, so a single timer chain counts the wait. The
    // callback has to zero retry_ before it calls back in here.
    if (isEnded() || isStarted() || retry_ != 0) {
        return;
    }
    const auto view = std::dynamic_pointer_cast<stage3DUI::Stage3DUIComponent>(stage3DView());
    if (!view || !view->display()) {
        showWithoutEffect("no \"_\" speaker, hence no GPU view: the conversation shows without the ink "
                          "characters");
        return;
    }
    const auto& effect = classEffect();
    if (effect && effect->isDisposed()) {
        // Its art failed to load: nothing will come to wait for.
        showWithoutEffect("the ink characters' art failed to load: the conversation shows without them");
        return;
    }
    if (!effect || !effect->hasArt() || !effect->container()) {
        // Waits are counted, not measured: after 100 retries of 100 ms waitedMs_ is 10000, and the
        // 101st check gives up. Timers that fire late make the real wait longer.
        if (waitedMs_ >= GIVE_UP_MS) {
            gaveUp_ = true;
            showWithoutEffect("the ink characters' art did not come within 10 s: the conversation shows "
                              "without them");
            return;
        }
        waitedMs_ += RETRY_MS;
        // The timer holds only a weak pointer, so a queued retry does not keep the conversation
        // alive and does nothing once it is gone.
        std::weak_ptr<AnimatedConversationPopup> weak = weak_from_this();
        retry_ = platform::MainLoop::instance().callAfter(RETRY_MS, [weak] {
            if (auto self = std::static_pointer_cast<InklingsConversationPopupTutorial>(weak.lock())) {
                self->retry_ = 0;
                self->showView();
            }
        });
        return;
    }
    TutorialAnimatedConversationPopup::showView();
    // The base call can leave the conversation ended; the effect must not be added to its view
    // then.
    if (isEnded()) {
        return;
    }
    auto& display = *view->display();
    // An insert position may not exceed the number of children: an empty view gives 0, a view with
    // one child or more gives 1.
    const int index = std::min(EFFECT_CHILD_INDEX, display.numChildren());
    display.addChildAt(effect->container(), index);
    shownEffect_ = effect;
    effect->showAnimation();
}

void InklingsConversationPopupTutorial::closeThisPopup(platform::Event* event) {
    if (isEnded()) {
        return;
    }
    platform::MainLoop::instance().cancel(retry_);
    retry_ = 0;
    // Whatever the class holds now goes with this conversation: shown, late or never made.
    if (auto effect = std::exchange(classEffect(), nullptr)) {
        effect->hideAnimation();
    }
    TutorialAnimatedConversationPopup::closeThisPopup(event);
}

} // namespace vess::tutorial::ui::conversation::animated

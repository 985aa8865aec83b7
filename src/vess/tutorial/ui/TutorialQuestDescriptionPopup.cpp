/*
 * Gives the tutorial's quest description a one-shot close callback. The view's callback and
 * closeThisPopup() both lead to callOnClose(), which empties onClose_ as it takes it, so whichever
 * comes first runs it and the other does nothing.
 */
#include "vess/tutorial/ui/TutorialQuestDescriptionPopup.h"

#include <utility>

#include "backend/VO/UserMacroQuestVO.h"
#include "backend/VO/ValueText.h"
#include "platform/core/ClassRegistry.h"
#include "vess/tutorial/ui/TutorialQuestDescriptionView.h"
#include "vess/tutorial/ui/TutorialQuestFunnel.h"

namespace vess::tutorial::ui {

namespace {
// Nothing reads this flag; initialising it performs the registration.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<TutorialQuestDescriptionPopup>(
        TutorialQuestDescriptionPopup::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

TutorialQuestDescriptionPopup::TutorialQuestDescriptionPopup(ConstructionKey key, CloseFunction onClose)
    : QuestDescriptionPopup(key), onClose_(std::move(onClose)) {}

void TutorialQuestDescriptionPopup::callOnClose(platform::Event* event) {
    // Taken out before the call, so a callback that closes the popup again finds null here.
    if (auto close = std::exchange(onClose_, nullptr)) {
        close(event);
    }
}

void TutorialQuestDescriptionPopup::setView() {
    // Built once; a later call displays the same view again.
    if (!_view) {
        auto view =
            r51core::assets::WaitingForAssetsSprite::create<TutorialQuestDescriptionView>(userMacroQuest_);
        // The popup holds the view and the view holds this callback, so a strong capture would
        // form a cycle. The lock also keeps the popup alive while the callback runs.
        std::weak_ptr<r51core::ui::UIComponent> weak = weak_from_this();
        view->onCloseFunction = [this, weak](platform::Event* event) {
            if (auto self = weak.lock()) {
                callOnClose(event);
            }
        };
        _view = view;
    }
    display(_view);
}

void TutorialQuestDescriptionPopup::closeThisPopup(platform::Event* event) {
    // Held to the end: the base close may drop the last other reference, and callOnClose() still
    // needs the members.
    auto keep = weak_from_this().lock();
    const std::string macroKey =
        userMacroQuest_ ? backend::VO::textOf(userMacroQuest_->macro_quest_type_key) : std::string();
    (void)TutorialQuestFunnel::track(macroKey, TutorialQuestFunnel::Moment::close);
    QuestDescriptionPopup::closeThisPopup(event);
    callOnClose(event);
}

} // namespace vess::tutorial::ui

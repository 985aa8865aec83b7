/*
 * Builds the conversation popup that belongs to each kind of tutorial step, on behalf of a proxy.
 * Each class overrides showConversation(), which makes one conversation from the step data and
 * stores it in the inherited _player; once that is set, further calls do nothing. The constructors
 * mainly settle what goes to the base: the recipe and LSD proxies pass no quest, and the category
 * list and the over-UI flag vary by kind.
 */
#include "vess/tutorial/ui/conversation/TutorialAnimatedPopupProxy.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "vess/tutorial/ui/conversation/animated/CraftingRecipeConversationPopupTutorial.h"
#include "vess/tutorial/ui/conversation/animated/InklingsConversationPopupTutorial.h"
#include "vess/tutorial/ui/conversation/animated/LSDSceneConversationPopupTutorial.h"
#include "vess/tutorial/ui/conversation/animated/TutorialAnimatedConversationPopup.h"

namespace vess::tutorial::ui::conversation {

namespace {

using vess::ui::popups::AnimatedConversationPopup;

// The registrations run once, as a side effect of initializing this constant; the bool only gives
// them a place at namespace scope.
[[maybe_unused]] const bool registered = [] {
    auto& registry = platform::ClassRegistry::instance();
    registry.registerClass<TutorialAnimatedPopupProxy>(TutorialAnimatedPopupProxy::QUALIFIED_NAME, {});
    registry.registerClass<InklingAnimatedPopupProxy>(InklingAnimatedPopupProxy::QUALIFIED_NAME, {});
    registry.registerClass<CraftingRecipeConversationPopupProxy>(
        CraftingRecipeConversationPopupProxy::QUALIFIED_NAME, {});
    registry.registerClass<LSDSceneConversationPopupProxy>(LSDSceneConversationPopupProxy::QUALIFIED_NAME, {});
    return true;
}();

} // namespace

// _stepsVO is filled after the base constructor has finished, so the step data can be read from
// showConversation() but not during base construction.
TutorialAnimatedPopupProxy::TutorialAnimatedPopupProxy(ConstructionKey key, MacroQuest macroQuestVO,
                                                       std::function<void()> onCloseCallback, bool isIntro,
                                                       const Categories& category, datatypes::StepsVO stepsVO,
                                                       bool overUI)
    : AnimatedPopupProxy(key, std::move(macroQuestVO), std::move(onCloseCallback), isIntro, category, overUI,
                         false, true),
      _stepsVO(std::move(stepsVO)) {}

// The result shares ownership with _player, so a caller that keeps it also keeps the conversation
// alive. The cast is checked and gives null for a player of another type.
std::shared_ptr<TutorialAnimatedPopupProxy::Conversation> TutorialAnimatedPopupProxy::conversation() const {
    return std::dynamic_pointer_cast<Conversation>(_player);
}

void TutorialAnimatedPopupProxy::showConversation() {
    if (_player) {
        return;
    }
    // shared_from_this() needs a shared_ptr that already owns the proxy, so this method cannot do
    // its work from a constructor.
    auto self = std::static_pointer_cast<vess::ui::popups::VessPopup>(shared_from_this());
    _player = AnimatedConversationPopup::create<animated::TutorialAnimatedConversationPopup>(
        self, _macroQuestVO, _onCloseCB, _isIntro, _category, _stepsVO, showOverUI_);
}

InklingAnimatedPopupProxy::InklingAnimatedPopupProxy(ConstructionKey key, MacroQuest macroQuestVO,
                                                     std::function<void()> onCloseCallback, bool isIntro,
                                                     const Categories& category, datatypes::StepsVO stepsVO)
    : TutorialAnimatedPopupProxy(key, std::move(macroQuestVO), std::move(onCloseCallback), isIntro, category,
                                 std::move(stepsVO), false) {}

void InklingAnimatedPopupProxy::showConversation() {
    if (_player) {
        return;
    }
    auto self = std::static_pointer_cast<vess::ui::popups::VessPopup>(shared_from_this());
    // Unlike the base version, this one does not hand on showOverUI_: the conversation's
    // constructor takes no such argument and passes false to its own base.
    _player = AnimatedConversationPopup::create<animated::InklingsConversationPopupTutorial>(
        self, _macroQuestVO, _onCloseCB, _isIntro, _category, _stepsVO);
}

CraftingRecipeConversationPopupProxy::CraftingRecipeConversationPopupProxy(ConstructionKey key,
                                                                           datatypes::StepsVO stepVO,
                                                                           std::function<void()> onCloseCallback,
                                                                           bool overUI)
    : TutorialAnimatedPopupProxy(key, nullptr, std::move(onCloseCallback), true, std::nullopt, std::move(stepVO),
                                 overUI) {}

void CraftingRecipeConversationPopupProxy::showConversation() {
    if (_player) {
        return;
    }
    auto self = std::static_pointer_cast<vess::ui::popups::VessPopup>(shared_from_this());
    // Only the steps and the close callback are handed on. The conversation's constructor itself
    // sets a null quest, the intro flag and drawing over the UI.
    _player = AnimatedConversationPopup::create<animated::CraftingRecipeConversationPopupTutorial>(
        self, _stepsVO, _onCloseCB);
}

// The explicit empty vector matters: std::nullopt in its place would bring in the default
// category, as it does for the recipe proxy above.
LSDSceneConversationPopupProxy::LSDSceneConversationPopupProxy(ConstructionKey key, datatypes::StepsVO stepVO,
                                                               std::function<void()> onCloseCallback, bool overUI)
    : TutorialAnimatedPopupProxy(key, nullptr, std::move(onCloseCallback), true, std::vector<std::string>{},
                                 std::move(stepVO), overUI) {}

void LSDSceneConversationPopupProxy::showConversation() {
    if (_player) {
        return;
    }
    // The conversation receives its proxy as the parent popup, cast up to the type that the create
    // call is given in all four overrides.
    auto self = std::static_pointer_cast<vess::ui::popups::VessPopup>(shared_from_this());
    _player = AnimatedConversationPopup::create<animated::LSDSceneConversationPopupTutorial>(self, _stepsVO,
                                                                                             _onCloseCB);
}

} // namespace vess::tutorial::ui::conversation

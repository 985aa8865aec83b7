/*
 * Carries a conversation through the popup queue as a nearly transparent popup. The constructor
 * settles the categories, replaces the dimming overlay and takes the idle-hint lock if a hook for
 * it is set. The dialogue player is made only in `onShow`, when the queue stages the proxy, and
 * receives the proxy itself as its host. `dispose` ends a conversation that is still running and
 * then gives the lock back; the destructor gives it back if `dispose` did not.
 */
#include "vess/quests/ui/popups/AnimatedPopupProxy.h"

#include <array>
#include <utility>

#include "backend/VO/VessMacroQuestTypeVO.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "r51core/popups/PopupManager.h"
#include "vess/datatypes/VessPopupCategoryEnum.h"
#include "vess/ui/popups/AnimatedConversationPopup.h"
#include "vess/ui/popups/ConversationParts.h"

namespace vess::quests::ui::popups {

namespace {

// Runs during static initialization, so the class can be found by its qualified name without any
// call from other code.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<AnimatedPopupProxy>(AnimatedPopupProxy::QUALIFIED_NAME,
                                                                          {});
    return true;
}();

using datatypes::VessPopupCategoryEnum;

// The proxy shows nothing of its own, yet the queue and the stage need something of a size.
std::shared_ptr<platform::Sprite> invisibleRect(double side) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->graphics()->beginFill(0x000000, 0.001);
    sprite->graphics()->drawRect(0, 0, side, side);
    sprite->graphics()->endFill();
    return sprite;
}

// No keys gives `nullopt`, which stands for the default categories. Keys that are all unknown give
// an empty list instead, which is a different answer: {"conversation", "foo"} yields one category
// and {"foo"} yields none. The result keeps the caller's order and any duplicates, and holds
// pointers to the shared category objects, not copies.
std::optional<VessPopupCategoryEnum::CategoryList> categoriesOf(const std::vector<std::string>& keys) {
    if (keys.empty()) {
        return std::nullopt;
    }
    const std::array<const VessPopupCategoryEnum::PopupCategory*, 11> known{
        &VessPopupCategoryEnum::NORMAL_CATEGORY,
        &VessPopupCategoryEnum::SCENE_TYPE_CATEGORY,
        &VessPopupCategoryEnum::TUTORIAL_TYPE_CATEGORY,
        &VessPopupCategoryEnum::NET_STATUS_CATEGORY,
        &VessPopupCategoryEnum::LOADER_CATEGORY,
        &VessPopupCategoryEnum::LEVEL_UP_CATEGORY,
        &VessPopupCategoryEnum::STATUS_OVERLAY_CATEGORY,
        &VessPopupCategoryEnum::VERY_IMPORTANT_CATEGORY,
        &VessPopupCategoryEnum::VIRAL,
        &VessPopupCategoryEnum::IDLE,
        &VessPopupCategoryEnum::CONVERSATION};
    VessPopupCategoryEnum::CategoryList list;
    for (const auto& key : keys) {
        const VessPopupCategoryEnum::PopupCategory* match = nullptr;
        for (const auto* category : known) {
            if (category->key() == key) {
                match = category;
            }
        }
        if (match) {
            list.push_back(match);
        } else {
            platform::trace("AnimatedPopupProxy: no popup category \"" + key + "\"");
        }
    }
    return list;
}

} // namespace

// Wraps the keys in an optional and passes false for `emptyCategoriesMeanNone`, so an empty vector
// from this constructor ends up as the default categories.
AnimatedPopupProxy::AnimatedPopupProxy(ConstructionKey key, MacroQuest macroQuestVO,
                                       std::function<void()> onCloseCB, bool isIntro,
                                       std::vector<std::string> categories, bool showOverUI,
                                       bool useUITransparency)
    : AnimatedPopupProxy(key, std::move(macroQuestVO), std::move(onCloseCB), isIntro,
                         std::optional<std::vector<std::string>>(std::move(categories)), showOverUI,
                         useUITransparency, false) {}

// Absent categories pass `nullopt` to the base. An empty vector passes an empty list when
// `emptyCategoriesMeanNone` is set and `nullopt` otherwise; a filled one is looked up by key.
// `_category` keeps the raw keys for the player, and there absent and empty both become an empty
// vector.
AnimatedPopupProxy::AnimatedPopupProxy(ConstructionKey key, MacroQuest macroQuestVO,
                                       std::function<void()> onCloseCB, bool isIntro,
                                       const std::optional<std::vector<std::string>>& categories,
                                       bool showOverUI, bool useUITransparency, bool emptyCategoriesMeanNone)
    : VessPopup(key,
                !categories ? std::nullopt
                : categories->empty() && emptyCategoriesMeanNone
                    ? std::optional<VessPopupCategoryEnum::CategoryList>(VessPopupCategoryEnum::CategoryList{})
                    : categoriesOf(*categories),
                invisibleRect(200)),
      _macroQuestVO(std::move(macroQuestVO)), _onCloseCB(std::move(onCloseCB)), _isIntro(isIntro),
      _category(categories.value_or(std::vector<std::string>{})), showOverUI_(showOverUI),
      useUITransparency_(useUITransparency) {
    pausesGpu_ = false;
    // The world stays undimmed behind the conversation.
    customOverlayRenderer = [](platform::Sprite& overlay) {
        overlay.graphics()->clear();
        overlay.graphics()->beginFill(0x000000, 0.001);
        overlay.graphics()->drawRect(0, 0, 100, 100);
        overlay.graphics()->endFill();
    };
    // The hook returns the function that undoes this very lock. Keeping that function, rather than
    // looking up the scene again later, ties the release to the controller that was locked.
    if (const auto& lock = vess::ui::popups::ConversationParts::current().lockSceneIdleHint) {
        releaseHintLock_ = lock();
    }
}

AnimatedPopupProxy::~AnimatedPopupProxy() {
    // The exchange empties the member before the call, so the lock is released at most once,
    // whether `dispose` ran earlier or not.
    if (auto release = std::exchange(releaseHintLock_, nullptr)) {
        release();
    }
}

void AnimatedPopupProxy::runConstructorSteps() {
    VessPopup::runConstructorSteps();
}

void AnimatedPopupProxy::onShow() {
    // Decided before `showConversation`, which hands the flag to the player. A count of 1 leaves
    // the caller's choice as it was; 2 or more forces it on.
    if (r51core::popups::PopupManager::instance().numStaged() > 1) {
        showOverUI_ = true;
    }
    showConversation();
    VessPopup::onShow();
}

void AnimatedPopupProxy::showConversation() {
    // A second `onShow` keeps the existing player, so the conversation is not started twice.
    if (_player) {
        return;
    }
    // `shared_from_this` needs an owning shared pointer, which does not exist yet in the
    // constructor; this is one more reason to wait for `onShow`.
    auto self = std::static_pointer_cast<vess::ui::popups::VessPopup>(shared_from_this());
    _player = vess::ui::popups::AnimatedConversationPopup::create(self, _macroQuestVO, _onCloseCB, _isIntro,
                                                                  _category, showOverUI_, useUITransparency_);
}

void AnimatedPopupProxy::dispose() {
    VessPopup::dispose();
    // Taken off by anyone but its player (the queue emptied for a scene, say), the conversation
    // still ends: its views, the input mode and the blocker must not outlive their host.
    if (_player && !_player->isEnded()) {
        _player->closeThisPopup();
    }
    // Comes after the player has been closed, so the idle hint stays locked until the conversation
    // has ended.
    if (auto release = std::exchange(releaseHintLock_, nullptr)) {
        release();
    }
}

} // namespace vess::quests::ui::popups

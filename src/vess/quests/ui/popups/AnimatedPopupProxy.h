#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vess/ui/popups/VessPopup.h"

namespace backend::VO {
class VessMacroQuestTypeVO;
} // namespace backend::VO

namespace vess::ui::popups {
class AnimatedConversationPopup;
} // namespace vess::ui::popups

namespace vess::quests::ui::popups {

// The invisible popup that carries one conversation through the popup queue, so that a quest's
// intro or outro waits its turn like any popup. It draws nothing and dims nothing (the world stays
// visible behind the dialog box), does not pause the world screens, and makes the dialogue player
// only when the queue stages it; the player closes it when the conversation ends.
//
// While it lives, the idle hint of a running hidden-object scene stays locked: the lock is taken
// when it is made, if a scene with hints runs then, and given back on dispose to that same hint
// controller, never to one it did not lock.
//
// Made through `UIComponent::create<AnimatedPopupProxy>(macroQuestVO, onCloseCB, ...)`.
class AnimatedPopupProxy : public vess::ui::popups::VessPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.quests.ui.popups::AnimatedPopupProxy";

    using MacroQuest = std::shared_ptr<backend::VO::VessMacroQuestTypeVO>;

    // `categories` are popup category keys ("conversation", "NORMAL", ...); none gives the default
    // categories, a key that names no category is logged and left out.
    AnimatedPopupProxy(ConstructionKey key, MacroQuest macroQuestVO, std::function<void()> onCloseCB,
                       bool isIntro = true, std::vector<std::string> categories = {}, bool showOverUI = false,
                       bool useUITransparency = false);
    ~AnimatedPopupProxy() override;

    // With another popup already staged the conversation must stand above it: `showOverUI` turns on
    // whatever the caller asked.
    void onShow() override;
    void dispose() override;

    [[nodiscard]] const MacroQuest& macroQuestVO() const { return _macroQuestVO; }
    [[nodiscard]] bool isIntro() const { return _isIntro; }
    [[nodiscard]] bool showOverUI() const { return showOverUI_; }
    [[nodiscard]] bool useUITransparency() const { return useUITransparency_; }
    [[nodiscard]] const std::shared_ptr<vess::ui::popups::AnimatedConversationPopup>& player() const {
        return _player;
    }
    // True while this proxy holds the idle-hint lock of a scene's hint controller.
    [[nodiscard]] bool holdsHintLock() const { return static_cast<bool>(releaseHintLock_); }

protected:
    // For subclasses that need "no category at all": there `categories` empty means none, and
    // absent means the default categories.
    AnimatedPopupProxy(ConstructionKey key, MacroQuest macroQuestVO, std::function<void()> onCloseCB,
                       bool isIntro, const std::optional<std::vector<std::string>>& categories,
                       bool showOverUI, bool useUITransparency, bool emptyCategoriesMeanNone);

    void runConstructorSteps() override;
    // Makes the dialogue player; the tutorial's proxy makes its own player instead.
    virtual void showConversation();

    MacroQuest _macroQuestVO;
    std::function<void()> _onCloseCB;
    bool _isIntro = true;
    std::vector<std::string> _category;
    bool showOverUI_ = false;
    bool useUITransparency_ = false;
    std::shared_ptr<vess::ui::popups::AnimatedConversationPopup> _player;

private:
    std::function<void()> releaseHintLock_;
};

} // namespace vess::quests::ui::popups

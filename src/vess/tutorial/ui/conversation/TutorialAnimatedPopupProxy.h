#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vess/quests/ui/popups/AnimatedPopupProxy.h"
#include "vess/tutorial/datatypes/StepsVO.h"

namespace vess::tutorial::ui::conversation::animated {
class TutorialAnimatedConversationPopup;
} // namespace vess::tutorial::ui::conversation::animated

namespace vess::tutorial::ui::conversation {

// The invisible popup that carries a tutorial step's conversation through the popup queue; when the
// queue shows it, it makes the conversation of its step. The conversation is drawn over the UI when
// the creator asked, when another popup was up as it was shown, or when the step's "showOverUI" is
// "1".
//
// Categories: absent gives the default category, an empty list none at all (no suppression holds
// the conversation back). Made through `UIComponent::create<...>`.
class TutorialAnimatedPopupProxy : public quests::ui::popups::AnimatedPopupProxy {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.tutorial.ui.conversation::TutorialAnimatedPopupProxy";
    using Categories = std::optional<std::vector<std::string>>;
    using Conversation = animated::TutorialAnimatedConversationPopup;

    TutorialAnimatedPopupProxy(ConstructionKey key, MacroQuest macroQuestVO, std::function<void()> onCloseCallback,
                               bool isIntro = true, const Categories& category = std::nullopt,
                               datatypes::StepsVO stepsVO = {}, bool overUI = false);

    [[nodiscard]] const datatypes::StepsVO& stepsVO() const { return _stepsVO; }
    // The conversation once shown; null before.
    [[nodiscard]] std::shared_ptr<Conversation> conversation() const;

protected:
    void showConversation() override;

    datatypes::StepsVO _stepsVO;
};

// With the ink characters' entrance; over the UI only when the step's "showOverUI" is "1".
class InklingAnimatedPopupProxy : public TutorialAnimatedPopupProxy {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.tutorial.ui.conversation::InklingAnimatedPopupProxy";

    InklingAnimatedPopupProxy(ConstructionKey key, MacroQuest macroQuestVO, std::function<void()> onCloseCallback,
                              bool isIntro = true, const Categories& category = std::nullopt,
                              datatypes::StepsVO stepsVO = {});

protected:
    void showConversation() override;
};

// The recipe conversation that makes ingredient tiles glow; default category, over the UI.
class CraftingRecipeConversationPopupProxy : public TutorialAnimatedPopupProxy {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.tutorial.ui.conversation::CraftingRecipeConversationPopupProxy";

    CraftingRecipeConversationPopupProxy(ConstructionKey key, datatypes::StepsVO stepVO,
                                         std::function<void()> onCloseCallback, bool overUI = true);

protected:
    void showConversation() override;
};

// The conversation that holds the special object's countdown; no category, over the UI.
class LSDSceneConversationPopupProxy : public TutorialAnimatedPopupProxy {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.tutorial.ui.conversation::LSDSceneConversationPopupProxy";

    LSDSceneConversationPopupProxy(ConstructionKey key, datatypes::StepsVO stepVO,
                                   std::function<void()> onCloseCallback, bool overUI = false);

protected:
    void showConversation() override;
};

} // namespace vess::tutorial::ui::conversation

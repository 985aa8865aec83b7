#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vess/tutorial/datatypes/StepsVO.h"
#include "vess/ui/popups/AnimatedConversationPopup.h"

namespace vess::tutorial::ui::conversation::animated {

// The guide's conversation of a tutorial step: the lines come from the step's "Dialogue" key in the
// text group "tutorial_dialogues" instead of a macro quest. A key the texts do not know speaks one
// line of "meta_davave_01" on en_us (the text service's "Text Error:" answer), and one empty line of
// "davave" elsewhere: the step still runs and ends.
//
// Made through `AnimatedConversationPopup::create<...>`; the proxy that shows it owns it.
class TutorialAnimatedConversationPopup : public vess::ui::popups::AnimatedConversationPopup {
public:
    static constexpr const char* TEXT_GROUP = "tutorial_dialogues";
    static constexpr const char* DIALOGUE = "Dialogue";
    static constexpr const char* SHOW_OVER_UI = "showOverUI";
    static constexpr const char* FALLBACK_CHARACTER = "meta_davave_01";
    static constexpr const char* TEXT_ERROR = "Text Error:";

    // `showOverUI` is turned on as well when the step's "showOverUI" is "1".
    TutorialAnimatedConversationPopup(const std::shared_ptr<vess::ui::popups::VessPopup>& proxyPopup,
                                      MacroQuest macroQuestVO, std::function<void()> onCloseCallback,
                                      bool isIntro, std::vector<std::string> category, datatypes::StepsVO stepsVO,
                                      bool showOverUI = false);

    // Only the text "1" asks for it: "0", "yes" or an absent entry do not.
    [[nodiscard]] static bool stepAsksOverUI(const datatypes::StepsVO& step);
    // The conversation text of a step's "Dialogue" key, the fallback line included.
    [[nodiscard]] static std::string dialogueTextOf(const datatypes::StepsVO& step);

    void setUpDialogs() override;

    [[nodiscard]] const datatypes::StepsVO& stepsVO() const { return _stepsVO; }
    [[nodiscard]] bool showsOverUI() const { return showOverUI_; }

    // The tutorial conversation on screen (the last one shown that has not ended), for the console's
    // `tutorial next_line`; null when none is.
    [[nodiscard]] static std::shared_ptr<TutorialAnimatedConversationPopup> open();
    // The player's tap on the dialog box: the next line, or the end after the last one. False when
    // the conversation cannot take a tap (not shown yet, or ended).
    bool advanceLine();

protected:
    void init() override;

    datatypes::StepsVO _stepsVO;
};

} // namespace vess::tutorial::ui::conversation::animated

#pragma once

#include <optional>
#include <string>

#include "vess/ui/popups/OneButtonPopupBase.h"

namespace vess::ui::popups {

// A building or scene that cannot be unlocked yet: it names the kingdom's first active story
// quest, and its button leads to the kingdom and points at that quest's icon. Shown as an
// independent popup; not closable by the back key.
class CompleteMoreQuestsToUnlockPopup : public OneButtonPopupBase {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.ui.popups::CompleteMoreQuestsToUnlockPopup";
    static constexpr const char* QUEST_ICON_LOADED = "questIconLoaded";
    static constexpr const char* EVENT_SHOW_QUEST_ARROW = "EVENT_SHOW_QUEST_ARROW";
    static constexpr const char* NO_STORY_QUESTS = "ERROR: NO STORY QUESTS LEFT";

    CompleteMoreQuestsToUnlockPopup(ConstructionKey key, std::string kingdom);

    [[nodiscard]] const std::string& kingdom() const { return kingdom_; }
    // The popup's body: the kingdom's first active quest that is neither a world nor a side quest.
    [[nodiscard]] static std::string bodyFor(const std::string& kingdom);
    // The button's action, as a tap on it runs it.
    void pressShowMe() { onButtonClicked(); }
    // Opens one at once, above whatever is shown.
    static void show(const std::string& kingdom);

protected:
    [[nodiscard]] std::optional<std::string> getTitleText() const override;
    [[nodiscard]] std::optional<std::string> getBodyText() const override;
    [[nodiscard]] std::optional<std::string> getButtonText() const override;
    void onButtonClicked(platform::Event* e = nullptr) override;

private:
    std::string kingdom_;
};

} // namespace vess::ui::popups

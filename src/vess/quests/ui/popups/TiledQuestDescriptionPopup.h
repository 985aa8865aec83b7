#pragma once

#include "vess/quests/ui/popups/QuestDescriptionPopup.h"

namespace vess::quests::ui::popups {

// The description popup of a chain (tier-4 and revisit kingdoms), whose page carries the chain's
// progress bar. A base: the tier-4 and revisit popups make their own views.
class TiledQuestDescriptionPopup : public QuestDescriptionPopup {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.quests.ui.popups::TiledQuestDescriptionPopup";

    explicit TiledQuestDescriptionPopup(ConstructionKey key, UserMacroQuest quest = nullptr);

protected:
    void setView() override;
};

} // namespace vess::quests::ui::popups

#pragma once

#include "vess/quests/ui/popups/TiledQuestDescriptionPopup.h"

namespace vess::t4::ui::popup {

// The description popup of the active tier-4 macro quest: the tiled description whose footer
// counts the hidden kingdom's craft steps and offers its reveal.
class T4QuestDescriptionPopup : public quests::ui::popups::TiledQuestDescriptionPopup {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.t4.ui.popup::T4QuestDescriptionPopup";

    explicit T4QuestDescriptionPopup(ConstructionKey key, UserMacroQuest quest = nullptr);
    void dispose() override;

protected:
    void setView() override;
};

} // namespace vess::t4::ui::popup

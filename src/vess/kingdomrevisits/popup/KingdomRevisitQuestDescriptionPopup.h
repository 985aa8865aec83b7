#pragma once

#include "vess/quests/ui/popups/TiledQuestDescriptionPopup.h"

namespace vess::kingdomrevisits::popup {

// The description popup of the active revisit quest while the revisit chain unlocks a character:
// the tiled description whose footer shows the chain's collect quests and the character to collect.
class KingdomRevisitQuestDescriptionPopup : public quests::ui::popups::TiledQuestDescriptionPopup {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.kingdomrevisits.popup::KingdomRevisitQuestDescriptionPopup";

    explicit KingdomRevisitQuestDescriptionPopup(ConstructionKey key, UserMacroQuest quest = nullptr);
    void dispose() override;

protected:
    void setView() override;
};

} // namespace vess::kingdomrevisits::popup

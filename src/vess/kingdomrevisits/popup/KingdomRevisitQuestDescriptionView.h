#pragma once

#include <memory>

#include "vess/quests/ui/popups/TiledQuestDescriptionView.h"

namespace vess::kingdomrevisits::popup {

class KingdomRevisitProgressBar;

// The revisit description page: the tiled description with the revisit's progress bar as its footer.
class KingdomRevisitQuestDescriptionView : public quests::ui::popups::TiledQuestDescriptionView {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.kingdomrevisits.popup::KingdomRevisitQuestDescriptionView";

    explicit KingdomRevisitQuestDescriptionView(ConstructionKey key, UserMacroQuest quest = nullptr);
    [[nodiscard]] std::shared_ptr<KingdomRevisitProgressBar> progressBar() const;

protected:
    void addViewFooter() override;
};

} // namespace vess::kingdomrevisits::popup

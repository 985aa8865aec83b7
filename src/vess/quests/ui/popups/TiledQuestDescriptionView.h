#pragma once

#include <memory>

#include "vess/quests/ui/popups/QuestDescriptionView.h"

namespace vess::quests::ui::components {
class TiledQuestProgressBar;
}

namespace vess::quests::ui::popups {

// The description page whose footer is the chain's progress bar instead of the rewards. A base:
// the tier-4 and revisit views make their bar before the footer is added.
class TiledQuestDescriptionView : public QuestDescriptionView {
public:
    static constexpr const char* QUALIFIED_NAME =
        "com.tovrin.vess.quests.ui.popups::TiledQuestDescriptionView";
    static constexpr double BAR_ABOVE_AREA = 75;
    static constexpr double BAR_MARGIN = 15;

    explicit TiledQuestDescriptionView(ConstructionKey key, UserMacroQuest quest = nullptr);

    [[nodiscard]] const std::shared_ptr<components::TiledQuestProgressBar>& progressBar() const {
        return _progressBar;
    }

    void dispose() override;

protected:
    [[nodiscard]] std::shared_ptr<vess::ui::popups::PopupBackground> createBackground() override;
    void addViewFooter() override;
    void alignFooter() override;
    void updateScrollContainer() override;

    std::shared_ptr<components::TiledQuestProgressBar> _progressBar;
};

} // namespace vess::quests::ui::popups

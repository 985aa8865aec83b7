#pragma once

#include <memory>

#include "vess/quests/ui/popups/TiledQuestDescriptionView.h"

namespace vess::t4::ui::view {

class T4QuestProgressBar;

// The tier-4 description page: the tiled description with the tier-4 progress bar as its footer.
class T4QuestDescriptionView : public quests::ui::popups::TiledQuestDescriptionView {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.t4.ui.view::T4QuestDescriptionView";

    explicit T4QuestDescriptionView(ConstructionKey key, UserMacroQuest quest = nullptr);
    [[nodiscard]] std::shared_ptr<T4QuestProgressBar> t4ProgressBar() const;

protected:
    void addViewFooter() override;
};

} // namespace vess::t4::ui::view

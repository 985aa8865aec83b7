#pragma once

#include "platform/core/EventDispatcher.h"
#include "vess/quests/ui/components/TiledQuestProgressBar.h"

namespace vess::t4::ui::view {

// The tier-4 description's footer: one tile per craft step of the hidden kingdom's line, scrolled
// to the current step, the kingdom's preview on the right and the collect button that starts its
// reveal, shown exactly while the line stands at its reveal. Kept current on every
// "t4_quest_info_update" until `cleanUp`.
class T4QuestProgressBar : public quests::ui::components::TiledQuestProgressBar {
public:
    static constexpr const char* TITLE_KEY = "T4_PROGRESS_BAR_TITLE";

    explicit T4QuestProgressBar(ConstructionKey key);
    void cleanUp();
    void dispose() override;
    // The title's text as written, "" before.
    [[nodiscard]] const std::string& titleText() const { return titleText_; }

    void showTiles() override;

protected:
    void onAssetsArrived() override;
    void getQuestData() override;
    void loadUnlockItemImage() override;
    [[nodiscard]] std::vector<vess::ui::TileCreationData> getQuestDescTileData() override;
    [[nodiscard]] int getCurrentQuestIndex() const override;

private:
    void onCollect();

    platform::ScopedListener infoUpdate_;
    platform::ScopedListener collect_;
    std::string titleText_;
};

} // namespace vess::t4::ui::view

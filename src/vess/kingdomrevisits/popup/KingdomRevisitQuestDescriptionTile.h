#pragma once

#include <string>

#include "vess/quests/ui/components/TiledQuestDecriptionTile.h"

namespace vess::kingdomrevisits::popup {

// One collect quest of the revisit chain: the current one's marker (which leads to its task on one
// tap while the active quest collects), the markers of those ahead with the scene to play in their
// tooltip, or, for one done, the picture of its item with the item's name.
class KingdomRevisitQuestDescriptionTile : public quests::ui::components::TiledQuestDecriptionTile {
public:
    static constexpr const char* TOOL_TIP_KEY = "REVISIT_PROGRESS_TILE_TOOL_TIP";

    explicit KingdomRevisitQuestDescriptionTile(ConstructionKey key);
    [[nodiscard]] const std::string& toolTipText() const { return toolTip_; }
    [[nodiscard]] bool listensForTap() const { return listening_; }

protected:
    void customizeTile() override;
    void loadQuestItemImage() override;
    void onImageLoaded(const std::shared_ptr<platform::Bitmap>& bmp) override;
    void onMouseClick(platform::Event& e) override;

private:
    std::string toolTip_;
    bool listening_ = false;
};

} // namespace vess::kingdomrevisits::popup

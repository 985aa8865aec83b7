#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/quests/ui/components/TiledQuestProgressBar.h"

namespace backend::VO {
class CraftingRecipeCharacterVO;
}

namespace vess::kingdomrevisits::popup {

// The revisit description's footer: one tile per collect quest of the revisit chain, scrolled to
// the current one, and the character the chain unlocks with a collect button, shown only while the
// active quest collects the character and every ingredient of its recipe is held. A collect sends
// the character-unlock craft once; the button stays disabled until the reply. It shows the progress
// of the moment it was built.
class KingdomRevisitProgressBar : public quests::ui::components::TiledQuestProgressBar {
public:
    static constexpr const char* REVISIT_CHARACTER_URL = "$CATALOG$/img/misc_quests/$UISCALE$/";
    static constexpr const char* TITLE_KEY = "REVISIT_PROGRESS_TEXT";
    static constexpr const char* COLLECT_CRAFT = "collect_craft";
    static constexpr const char* CHARACTER_UNLOCK = "character_unlock";

    explicit KingdomRevisitProgressBar(ConstructionKey key);

    [[nodiscard]] const std::optional<std::string>& character() const { return character_; }
    [[nodiscard]] const std::shared_ptr<backend::VO::CraftingRecipeCharacterVO>& recipe() const {
        return recipe_;
    }
    [[nodiscard]] bool collecting() const { return collecting_; }
    void cleanUp() {}
    // A tap on the collect button.
    void onCollect();
    void dispose() override;

protected:
    void getQuestData() override;
    void loadUnlockItemImage() override;
    [[nodiscard]] std::vector<vess::ui::TileCreationData> getQuestDescTileData() override;
    [[nodiscard]] int getCurrentQuestIndex() const override;

private:
    static void onCollectReply(const platform::amf::Value& payload);

    std::optional<std::string> character_;
    std::shared_ptr<backend::VO::CraftingRecipeCharacterVO> recipe_;
    platform::ScopedListener collect_;
    bool collecting_ = false;
};

} // namespace vess::kingdomrevisits::popup

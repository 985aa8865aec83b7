#pragma once

#include "vess/quests/ui/components/TiledQuestDecriptionTile.h"

namespace vess::t4::ui::view {

// One craft step of the hidden kingdom's line: the current step's marker, the markers of steps to
// come, or, for a done step, the picture of the item its quest crafted; the first step's arrow is
// the outer one.
class T4QuestDescriptionTile : public quests::ui::components::TiledQuestDecriptionTile {
public:
    static constexpr const char* DEFAULT_ITEM = "ink_blue";

    explicit T4QuestDescriptionTile(ConstructionKey key);
    // The material whose picture a done step shows: the first "craft_item" task's of the step's quest.
    [[nodiscard]] std::string itemKey() const;

protected:
    void customizeTile() override;
    void loadQuestItemImage() override;
    void onImageLoaded(const std::shared_ptr<platform::Bitmap>& bmp) override;
};

} // namespace vess::t4::ui::view

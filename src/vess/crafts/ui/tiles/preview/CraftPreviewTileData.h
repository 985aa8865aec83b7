#pragma once

#include <memory>

namespace backend::VO {
class CraftingRecipeBaseVO;
class StructureTypeVO;
} // namespace backend::VO

namespace vess::crafts::ui::tiles::preview {

// What a preview tile shows: the recipe (`vo`, a location item, character or general recipe; none
// for a building's upgrade) and a building level (`svo`: the character's level, or the building's
// current one). `locked` is given by the upgrade row for a building at level 0; no tile reads it.
// The records are kept by identity, so they travel beside the sheet's data value.
struct CraftPreviewTileData {
    std::shared_ptr<backend::VO::CraftingRecipeBaseVO> vo;
    std::shared_ptr<backend::VO::StructureTypeVO> svo;
    bool locked = false;
};

} // namespace vess::crafts::ui::tiles::preview

/*
 * Stores the keys, the requirement, the recipes and the building type it is given, sharing
 * ownership of the objects, and runs the caller's callback whenever a requirement is set.
 */
#pragma once
// Stand-in until the ingredient tile lands on its own branch.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "vess/ui/base/UIComponentSprite.h"
#include "vess/util/common/ItemAmount.h"

namespace backend::VO {
// A declaration is enough here, because a shared_ptr member does not need the complete type.
class CraftingRecipeBaseVO;
class StructureBaseTypeVO;
} // namespace backend::VO
namespace platform {
class Bitmap;
}

namespace vess::crafts::ui::tiles {

class CraftRequirementTile : public vess::ui::UIComponentSprite {
public:
    explicit CraftRequirementTile(ConstructionKey key) : UIComponentSprite(key) {}
    void setCraftRecipeKey(const std::string& key) { craftRecipeKey_ = key; }
    void setIslandKey(const std::string& key) { islandKey_ = key; }
    // The callback runs inside this call, after the requirement is stored, and runs again on each
    // later call that passes one. Leaving it out clears the earlier callback.
    void setRequirement(std::shared_ptr<vess::util::common::ItemAmount> requirement,
                        std::function<void()> refreshCallback = nullptr) {
        requirement_ = std::move(requirement);
        refresh_ = std::move(refreshCallback);
        if (refresh_) {
            refresh_();
        }
    }
    [[nodiscard]] std::int32_t goldRequired() const { return 0; }
    void setOutputRecipeData(std::shared_ptr<backend::VO::CraftingRecipeBaseVO> r) { output_ = std::move(r); }
    void setRequirementRecipeData(std::shared_ptr<backend::VO::CraftingRecipeBaseVO> r) {
        made_ = std::move(r);
    }
    void setOutputStructureBaseTypeVO(std::shared_ptr<backend::VO::StructureBaseTypeVO> b) {
        base_ = std::move(b);
    }
    void showAnimation(int) {}
    [[nodiscard]] std::shared_ptr<platform::Bitmap> thumb() const { return nullptr; }

private:
    std::string craftRecipeKey_, islandKey_;
    std::shared_ptr<vess::util::common::ItemAmount> requirement_;
    // Kept after it has run, so whatever it captured lives until the next setRequirement() or the
    // end of the tile.
    std::function<void()> refresh_;
    // Null until their setters are called.
    std::shared_ptr<backend::VO::CraftingRecipeBaseVO> output_, made_;
    std::shared_ptr<backend::VO::StructureBaseTypeVO> base_;
};

} // namespace vess::crafts::ui::tiles

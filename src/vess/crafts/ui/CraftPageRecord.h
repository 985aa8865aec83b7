#pragma once

#include <functional>
#include <memory>

#include "vess/ui/popups/history/PageData.h"

namespace backend::VO {
class CraftingRecipeBaseVO;
class StructureBaseTypeVO;
} // namespace backend::VO

namespace vess::crafts::ui {

// A workshop request's record as page data: the recipe of a details page or the building of an
// upgrade page. Two are the same page when they hold the same records.
class CraftPageRecord : public vess::ui::popups::history::PageRecord {
public:
    explicit CraftPageRecord(std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe_,
                             std::shared_ptr<backend::VO::StructureBaseTypeVO> structure_ = nullptr)
        : recipe(std::move(recipe_)), structure(std::move(structure_)) {}

    // None for a null recipe and a null building. The same record while one for it lives: the page
    // history compares a request's data by identity, so an equal request finds its live page.
    [[nodiscard]] static vess::ui::popups::history::PageData
    of(const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe);
    [[nodiscard]] static vess::ui::popups::history::PageData
    of(const std::shared_ptr<backend::VO::StructureBaseTypeVO>& structure);

    [[nodiscard]] bool equals(const vess::ui::popups::history::PageRecord& other) const override {
        const auto& o = static_cast<const CraftPageRecord&>(other);
        return recipe == o.recipe && structure == o.structure;
    }

    std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe;
    std::shared_ptr<backend::VO::StructureBaseTypeVO> structure;
};

} // namespace vess::crafts::ui

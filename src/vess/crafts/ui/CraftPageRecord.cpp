/*
 * Wraps a recipe or a building as page data, handing out one shared record per object for as long
 * as somebody holds it. Both overloads go through one map keyed by address, and a null argument
 * gives empty page data.
 */
#include "vess/crafts/ui/CraftPageRecord.h"

#include <map>

namespace vess::crafts::ui {

namespace {
// By the record held; a dead entry is made again. Static data is bounded, so is this.
std::shared_ptr<CraftPageRecord> shared(const void* key,
                                        const std::function<std::shared_ptr<CraftPageRecord>()>& make) {
    // Weak entries leave ownership with the callers; since a living record holds its recipe or
    // building, a key's address cannot pass to another object until its entry has expired.
    static std::map<const void*, std::weak_ptr<CraftPageRecord>> live;
    auto& slot = live[key];
    auto record = slot.lock();
    if (!record) {
        record = make();
        slot = record;
    }
    return record;
}
} // namespace

vess::ui::popups::history::PageData CraftPageRecord::of(const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe) {
    if (!recipe) {
        return {};
    }
    return vess::ui::popups::history::PageData(std::static_pointer_cast<vess::ui::popups::history::PageRecord>(
        shared(recipe.get(), [&] { return std::make_shared<CraftPageRecord>(recipe); })));
}

vess::ui::popups::history::PageData CraftPageRecord::of(const std::shared_ptr<backend::VO::StructureBaseTypeVO>& structure) {
    if (!structure) {
        return {};
    }
    return vess::ui::popups::history::PageData(std::static_pointer_cast<vess::ui::popups::history::PageRecord>(
        shared(structure.get(), [&] { return std::make_shared<CraftPageRecord>(nullptr, structure); })));
}

} // namespace vess::crafts::ui

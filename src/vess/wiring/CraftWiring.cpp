#include "vess/wiring/CraftWiring.h"

#include <memory>
#include <utility>

#include "vess/crafts/inventory/ui/popups/ItemLimitPopup.h"
#include "vess/crafts/managers/CraftCommand.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/managers/CraftSlotsSeam.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/CraftWorkshop.h"
#include "vess/crafts/ui/tiles/CraftUnlockTile.h"
#include "vess/crafts/ui/views/CraftDetailsPages.h"
#include "vess/crafts/ui/views/CraftGeneralRecipesView.h"
#include "vess/crafts/ui/views/CraftSingleKingdomViewPages.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/cheats/PopupCheats.h"
#include "vess/ui/popups/views/UnlockViewBase.h"

namespace vess::wiring {

namespace {
using namespace backend::seams;
using crafts::ui::CraftViewManager;

// A group of pages in the workshop's registry, and its console subcommands.
template <class Pages> std::vector<Plug> pagesWithSubcommands() {
    return {{&Pages::registerPages, &Pages::unregisterPages},
            {&Pages::registerSubcommands, &Pages::removeSubcommands}};
}

void registerSuppliesPage(CraftViewManager::SubviewClass page) {
    CraftViewManager::instance().registerPage(crafts::ui::CraftViewTypeEnum::CRAFT_GENERAL_ITEMS_VIEW,
                                              std::move(page));
}
} // namespace

Wires craftWires() {
    return {
        // The slots a building upgrade paid with gold names and finishes, for the building manager below.
        {"the crafting slots handed to the building manager: CraftSlotsSeam",
         {handIn(onInstance<&managers::structures::PlayerStructureManager::setCraftSlots>,
                 [] { return crafts::managers::CraftSlotsSeam::make(); })}},
        // The debug console's "showCraft" sits below the workshop; `craft open`.
        {"the workshop handed to the popup cheats: CraftWorkshop",
         {handIn(&managers::cheats::PopupCheats::setWorkshop,
                 [] { return std::make_shared<crafts::ui::CraftWorkshop>(); }),
          {[] {
               crafts::managers::CraftCommand::addSubcommand("open", &crafts::ui::openWorkshopCommand,
                                                             "[VIEW [TYPE [KEY]]]");
           },
           [] { crafts::managers::CraftCommand::removeSubcommand("open"); }}}},
        // The refused craft's alert, which only the inventory's screens can draw.
        {"CraftSlotManager: ItemLimitPopup",
         {handIn(onInstance<&crafts::managers::CraftSlotManager::setItemLimitPopupOpener>,
                 &crafts::inventory::ui::ItemLimitPopup::show)}},
    };
}

Wires craftPageWires() {
    using crafts::ui::views::CraftDetailsPages;
    using crafts::ui::views::CraftSingleKingdomViewPages;
    return {
        // The details pages in the workshop's registry, and `craft details`.
        {"the details pages: CraftDetailsPages", pagesWithSubcommands<CraftDetailsPages>()},
        // The unlock popups sit below the workshop, whose unlock tile they hold.
        {"the workshop's unlock tile handed to the unlock popups: CraftUnlockTile",
         {handIn(&ui::popups::UnlockViewBase::setUnlockTileMaker,
                 &crafts::ui::tiles::CraftUnlockTile::make)}},
        // A kingdom's recipe page in the workshop's registry, and `craft page`.
        {"the single-kingdom recipe page: CraftSingleKingdomViewPages",
         pagesWithSubcommands<CraftSingleKingdomViewPages>()},
        // The supplies page in the workshop's registry.
        {"the supplies page: CraftGeneralRecipesView",
         {handIn(&registerSuppliesPage,
                 [] {
                     return CraftViewManager::SubviewClass::of<crafts::ui::views::CraftGeneralRecipesView>();
                 })}},
    };
}

} // namespace vess::wiring

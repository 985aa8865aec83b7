/*
 * Answers a subcommand of CraftCommand with one line about the workshop page on show. The page is
 * offered to a shared table of named answers in order, and the first to return text wins; an
 * answer declines a page of another type with nullopt. Registering fills the table before adding
 * the subcommand, and removing takes out only the two answers registered here, so those added
 * elsewhere stay.
 */
#include "vess/crafts/ui/CraftPageCommand.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/managers/CraftCommand.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/components/CraftSlotsSign.h"
#include "vess/crafts/ui/views/CraftGeneralRecipesView.h"
#include "vess/crafts/ui/views/CraftKingdomPageViewShared.h"
#include "vess/crafts/ui/views/GeneralRecipesTileSheet.h"
#include "vess/crafts/ui/views/KingdomTypeTile.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/base/PopupSubview.h"
#include "vess/ui/popups/views/components/WorkshopPopupHeader.h"

namespace vess::crafts::ui {

namespace {

// Walks depth first, so tiles come out in child order; an invisible object hides its whole
// subtree, even children that are themselves visible.
void collectKingdomTiles(const platform::DisplayObject* object,
                         std::vector<const views::KingdomTypeTile*>& found) {
    if (object == nullptr || !object->visible()) {
        return;
    }
    if (const auto* tile = dynamic_cast<const views::KingdomTypeTile*>(object)) {
        found.push_back(tile);
    }
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(object)) {
        for (const auto& child : container->children()) {
            collectKingdomTiles(child.get(), found);
        }
    }
}

} // namespace

std::vector<CraftPageCommand::Entry>& CraftPageCommand::answers() {
    // Built on first use, so an answer can be added even during static initialisation.
    static std::vector<Entry> table;
    return table;
}

void CraftPageCommand::addAnswer(const std::string& name, Answer answer) {
    // Removing first keeps names unique and moves a replaced answer to the end: with A, B in the
    // table, adding A again gives B, A. An empty answer therefore just removes the name.
    removeAnswer(name);
    if (answer) {
        answers().push_back({name, std::move(answer)});
    }
}

void CraftPageCommand::removeAnswer(const std::string& name) {
    std::erase_if(answers(), [&](const Entry& entry) { return entry.name == name; });
}

std::string CraftPageCommand::page(const std::vector<std::string>&) {
    const auto shown = CraftViewManager::instance().activeSubView();
    if (!shown || !CraftViewManager::instance().isWorkshopUp()) {
        return "page: no workshop page";
    }
    // An answer must not add or remove answers while it runs, as that would invalidate this loop's
    // iterators.
    for (const auto& entry : answers()) {
        if (auto line = entry.answer(*shown)) {
            return *line;
        }
    }
    return "page: not a recipe list";
}

void CraftPageCommand::registerSubcommand() {
    addAnswer(SUPPLIES_ANSWER, &CraftPageCommand::describeSupplies);
    addAnswer(KINGDOMS_ANSWER, &CraftPageCommand::describeKingdoms);
    managers::CraftCommand::addSubcommand(NAME, &CraftPageCommand::page);
}

void CraftPageCommand::removeSubcommand() {
    removeAnswer(SUPPLIES_ANSWER);
    removeAnswer(KINGDOMS_ANSWER);
    managers::CraftCommand::removeSubcommand(NAME);
}

std::optional<std::string> CraftPageCommand::describeSupplies(const vess::ui::popups::PopupSubview& page) {
    const auto* supplies = dynamic_cast<const views::CraftGeneralRecipesView*>(&page);
    if (supplies == nullptr) {
        return std::nullopt;
    }
    int tiles = 0;
    for (const auto& sheet : supplies->tileSheets()) {
        // A null sheet adds no tiles but still counts as a category: sheets of 4 and 6 tiles plus
        // a null one read "3 categories, 10 tiles".
        tiles += sheet ? sheet->renderedTileCount() : 0;
    }
    std::string line = "supplies: " + std::to_string(supplies->tileSheets().size()) + " categories, " +
                       std::to_string(tiles) + " tiles, sign ";
    std::shared_ptr<components::CraftSlotsSign> sign;
    // If the popup, its view, a header of this type or the sign is missing, sign stays null and
    // the line ends in "none".
    if (const auto shell = CraftViewManager::instance().activePopup(); shell && shell->view()) {
        if (const auto header =
                std::dynamic_pointer_cast<vess::ui::popups::WorkshopPopupHeader>(shell->view()->header())) {
            sign = std::dynamic_pointer_cast<components::CraftSlotsSign>(header->slotsSign());
        }
    }
    if (!sign) {
        return line + "none";
    }
    const auto frames = sign->frames();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        line += (i == 0 ? "" : ", ") + frames[i];
    }
    return line;
}

std::optional<std::string> CraftPageCommand::describeKingdoms(const vess::ui::popups::PopupSubview& page) {
    if (dynamic_cast<const views::CraftKingdomPageViewShared*>(&page) == nullptr) {
        return std::nullopt;
    }
    std::vector<const views::KingdomTypeTile*> tiles;
    collectKingdomTiles(&page, tiles);
    std::string line = "kingdom page:";
    // Only the first tile follows a space, giving for example "kingdom page: A, B (locked)"; a
    // tile without a title field shows as "?".
    const char* separator = " ";
    for (const auto* tile : tiles) {
        line += separator;
        line += tile->titleField() ? tile->titleField()->text() : "?";
        if (tile->lockClip() && tile->lockClip()->visible()) {
            line += " (locked)";
        }
        separator = ", ";
    }
    return tiles.empty() ? line + " none" : line;
}

} // namespace vess::crafts::ui

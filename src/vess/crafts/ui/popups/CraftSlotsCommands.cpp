/*
 * Answers two console words about the slots popup with one line of text each. `popup` goes through
 * the view manager, while `tile` checks its argument, finds the tile in the popup on stage and
 * joins that tile's state with figures from the slot manager. Neither keeps state of its own.
 */
#include "vess/crafts/ui/popups/CraftSlotsCommands.h"

#include <charconv>
#include <memory>

#include "r51core/popups/PopupManager.h"
#include "vess/crafts/managers/CraftCommand.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/popups/CraftSlotsPopup.h"
#include "vess/crafts/ui/tiles/CraftSlotTile.h"
#include "vess/crafts/ui/views/CraftSlotsOverlayView.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace vess::crafts::ui::popups {

namespace {
constexpr const char* PREFIX = "slots popup: ";
constexpr const char* TILE_USAGE = "usage: craft tile I (I from 0 to 3)";

// True only if the entire text is a number: "2" passes, while "2x", " 2", an empty text and an
// overflowing one fail. "-1" does parse, so the caller must check the range.
bool parsesWhole(const std::string& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Walks from the popup on stage to its view, its row and the child at the index; a missing link
// gives null, as does a child of another type. The index must not be negative, since only the
// upper end is checked here.
std::shared_ptr<tiles::CraftSlotTile> shownTile(int index) {
    auto popup = std::dynamic_pointer_cast<CraftSlotsPopup>(
        r51core::popups::PopupManager::instance().getStagedPopupOfType<CraftSlotsPopup>());
    const auto view = popup ? popup->overlayView() : nullptr;
    const auto& row = view ? view->tileRow() : nullptr;
    if (!row || index >= row->numChildren()) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<tiles::CraftSlotTile>(row->getChildAt(index));
}
} // namespace

void CraftSlotsCommands::registerSubcommands() {
    managers::CraftCommand::addSubcommand(
        "popup", [](const std::vector<std::string>&) { return popup(); }, "");
    managers::CraftCommand::addSubcommand(
        "tile", [](const std::vector<std::string>& args) { return tile(args); }, "I");
}

std::string CraftSlotsCommands::popup() {
    return std::string(PREFIX) +
           (CraftViewManager::instance().showActiveCraftPopup() ? "opened" : "already open");
}

std::string CraftSlotsCommands::tile(const std::vector<std::string>& args) {
    int index = -1;
    // Checked before the popup is looked for, so a bad index gets the usage line even when nothing
    // is open.
    if (args.size() != 1 || !parsesWhole(args[0], index) || index < 0 ||
        index >= static_cast<int>(managers::CraftSlotManager::SLOT_COUNT)) {
        return TILE_USAGE;
    }
    const auto shown = shownTile(index);
    // Also the answer when the popup is up but its row has no such tile yet.
    if (!shown) {
        return std::string(PREFIX) + "not open";
    }
    auto& slots = managers::CraftSlotManager::instance();
    return std::string(PREFIX) + "collected " + std::to_string(slots.craftReport().collected) + ", owned " +
           std::to_string(slots.getAvailableCraftSlotList().size()) + ", tile " + std::to_string(index) +
           " " + shown->stateWords();
}

} // namespace vess::crafts::ui::popups

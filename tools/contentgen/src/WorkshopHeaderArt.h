#pragma once
// Art of the workshop header's two crafting widgets in the crafting file: the slots sign
// ("CraftSlotSign": the title "title_tf" over four slot clips "slot_00" to "slot_03", each with the
// frames "locked", "inactive", "inProgress" and "complete" and a picture holder "imageHolder_mc")
// and the supplies button ("SuppliesBtn" with its "label_tf").

#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

// The slot clips' frames, in their order on the clip's timeline.
inline constexpr const char* SLOT_SIGN_FRAMES[] = {"locked", "inactive", "inProgress", "complete"};

[[nodiscard]] std::optional<ClipSymbolSpec> workshopHeaderArtSymbol(const std::string& name);
// Adds the symbols the designed ones nest to a library that holds one of them.
void addWorkshopHeaderArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen

#pragma once
// Art of the building and scene unlock popup ("UnlockBase": the picture's and the craft tile's
// places, the title, the information line and the close button) and of the unlock picture's
// holder ("PreviewHolder").

#include <map>
#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

[[nodiscard]] std::optional<ClipSymbolSpec> unlockPopupArtSymbol(const std::string& name);
// Adds the symbols the designed ones nest to a library that holds one of them.
void addUnlockPopupArtHelpers(ClipLibrarySpec& spec);
// The unlock popups' texts: the three unlock lines and the complete-more-quests popup.
void addUnlockPopupTexts(std::map<std::string, std::map<std::string, std::string>>& texts);

} // namespace contentgen

#pragma once
// Art of the message boxes: the alert's "GenericPopup1", the small template's "GenericPopup" and
// the green label button, with the named parts the popups look up.

#include <optional>
#include <string>

#include "ClipLibraryWriter.h"

namespace contentgen {

// "GenericPopup1" (600 x 380: "background", "title_text", "body_text", "imageHolder_mc" 120 x 120
// with a gap of 20 to the message, "buttonContainer_mc", "close_btn"), "GenericPopup" (480 x 300:
// "background", "title_text", "body_text", "lock", "button" with "label_tf") and "GreenButton"
// (140 x 44 with "label_tf" and the frames "_up", "_over", "_disabled").
[[nodiscard]] std::optional<ClipSymbolSpec> popupArtSymbol(const std::string& name);
// Adds the symbols the designed ones above nest (their buttons, lock and picture holder) to a
// library that holds one of them.
void addPopupArtHelpers(ClipLibrarySpec& spec);

} // namespace contentgen

/*
 * Names the empty string as the mode for no interaction.
 */
#pragma once

namespace r51core::ui {

struct InteractionModeEnum {
    static constexpr const char* MODE_NONE = "";
};

} // namespace r51core::ui

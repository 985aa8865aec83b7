#pragma once

namespace vess::datatypes {

// The English texts of the native age-gate dialog: the question with its button, and the refusal
// with its button for a player under the minimum age.
struct AgeGatePopupEnum {
    static constexpr const char* AGE_GATE_TITLE = "Verify Your Age";
    static constexpr const char* AGE_GATE_MESSAGE = "Please verify your age before we begin.";
    static constexpr const char* AGE_GATE_ERROR_TITLE = "Sorry";
    static constexpr const char* AGE_GATE_ERROR_MESSAGE =
        "You are unable to play the game. The app will close now.";
    static constexpr const char* AGE_GATE_SUBMIT = "Submit";
    static constexpr const char* AGE_GATE_CLOSE = "Close";
};

} // namespace vess::datatypes

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vess::datatypes {

// One line of a dialogue text, and the reading of such texts. Quest intros and outros, the
// tutorial's dialogues and the asset preloader all read them this way.
//
// A text is cut at every "###" (pieces not trimmed). A piece holding an action tag
// ("@@key@value@@") is an action line, spoken by "meta_davave_01" unless its action is a revisit
// candle, which has no speaker. Any other piece is cut at every ":": speaker, text, sound key, the
// rest ignored; a piece without colon is spoken by "davave". So a colon inside a text cuts it, and
// what follows becomes the sound key. The speaker loses its first blank only.
struct Dialog {
    static constexpr const char* LINE_SEPARATOR = "###";
    static constexpr const char* DEFAULT_CHARACTER = "davave";
    static constexpr const char* ACTION_CHARACTER = "meta_davave_01";

    std::optional<std::string> character;
    std::string dialogText;
    std::optional<std::string> sfx;
    // Set by whoever loads the line's sound, once it is ready to play.
    bool sfxLoaded = false;
    std::optional<std::string> customAction;

    [[nodiscard]] bool isAction() const { return customAction.has_value(); }

    [[nodiscard]] static Dialog parseLine(const std::string& piece);
    // Never empty: an empty text is one line of "davave" saying "".
    [[nodiscard]] static std::vector<Dialog> parseDialogs(const std::string& text);

    friend bool operator==(const Dialog&, const Dialog&) = default;
};

} // namespace vess::datatypes

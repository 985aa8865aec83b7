/*
 * Puts the title, body and button texts of two popups into the "crafting" section, creating it if
 * absent, replacing these six keys if present and leaving its other entries alone.
 */
#include "CharacterLockTexts.h"

namespace contentgen {

void addCharacterLockTexts(std::map<std::string, std::map<std::string, std::string>>& texts) {
    auto& crafting = texts["crafting"];
    crafting["finish_king_story_unlock_char_title"] = "Story first";
    crafting["finish_king_story_unlock_char_body"] = "Finish this kingdom's story to craft its characters.";
    crafting["finish_king_story_unlock_char_button"] = "OK";
    crafting["cant_craft_char_yet_title"] = "Not yet!";
    crafting["cant_craft_char_yet_body"] = "Craft %charName% first.";
    crafting["cant_craft_char_yet_button"] = "Show me";
}

} // namespace contentgen

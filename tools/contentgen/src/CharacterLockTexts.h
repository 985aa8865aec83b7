#pragma once
// Texts of the workshop's character lock popup: the kingdom-locked and the not-yet variants.

#include <map>
#include <string>

namespace contentgen {

void addCharacterLockTexts(std::map<std::string, std::map<std::string, std::string>>& texts);

} // namespace contentgen

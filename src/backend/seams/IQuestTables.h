#pragma once

#include <string>

namespace backend::seams {

// What the quest conversations know of the quest art: the expression folders of the characters.
class IQuestTables {
public:
    virtual ~IQuestTables() = default;
    // The expression folder (a bundle folder) of a quest character.
    [[nodiscard]] virtual std::string getCharacterPathURL(const std::string& character) const = 0;
};

} // namespace backend::seams

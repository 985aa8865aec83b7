#pragma once

#include <string>

namespace backend::seams {

// The animated conversation popup's art.
class IConversationArt {
public:
    virtual ~IConversationArt() = default;
    // The picture (or, for a name beginning with "_", the expression folder) of a speaker.
    [[nodiscard]] virtual std::string getCharacterConversationArtURL(const std::string& character) const = 0;
};

} // namespace backend::seams

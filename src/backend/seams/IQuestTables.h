#pragma once

#include <memory>
#include <optional>
#include <string>

namespace backend::VO {
class VessMacroQuestTypeVO;
}

namespace backend::seams {

// The quest manager's quest tables and the paths of quest art.
class IQuestTables {
public:
    virtual ~IQuestTables() = default;
    // The macro quest record of `key`, or null.
    [[nodiscard]] virtual std::shared_ptr<const VO::VessMacroQuestTypeVO>
    getMacroQuestTypeVOByKey(const std::string& key) const = 0;
    // The macro quest's icon; none without the record or its image_url.
    [[nodiscard]] virtual std::optional<std::string>
    getIconUrlForMacroQuest(const std::string& key) const = 0;
    // The overlay icon of an image_url.
    [[nodiscard]] virtual std::string getQuestOverlayIcon(const std::string& imageUrlBase) const = 0;
    // A quest task's icon; none without the task or its image_url.
    [[nodiscard]] virtual std::optional<std::string>
    getIconUrlForQuestTask(const std::string& questTypeKey) const = 0;
    // The expression folder (a bundle folder) of a quest character.
    [[nodiscard]] virtual std::string getCharacterPathURL(const std::string& character) const = 0;
};

} // namespace backend::seams

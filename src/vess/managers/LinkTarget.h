#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "vess/managers/islands/IKingdomEntity.h"

namespace backend::VO {
class CraftingRecipeBaseVO;
}
namespace backend::seams {
class IStructureEntity;
}

namespace vess::managers {

// What a link leads to; which kind it holds depends on the link's action: a recipe, a building, a
// kingdom, or a name (a message-centre tab, a hub building's base key).
using LinkTarget =
    std::variant<std::monostate, std::string, std::shared_ptr<backend::VO::CraftingRecipeBaseVO>,
                 std::shared_ptr<backend::seams::IStructureEntity>, std::shared_ptr<islands::IKingdomEntity>>;

// Follows a link at once (throws for an action no link knows). The managers below the UI are
// handed the quests' link handler as one of these.
using LinkOpener = std::function<void(const std::string& action, const LinkTarget& target)>;

} // namespace vess::managers

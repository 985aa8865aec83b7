#pragma once

#include <memory>

namespace backend::seams {
class IKingdomRevisits;
class IRevisitSceneStatus;
} // namespace backend::seams

namespace vess::kingdomrevisits {

// The revisits' answers as the registry hands them to the value objects and tiles that ask through
// it; both read `KingdomRevisitsManager`. The game root installs them from its table.
class KingdomRevisitsSeams {
public:
    [[nodiscard]] static std::shared_ptr<backend::seams::IKingdomRevisits> revisits();
    [[nodiscard]] static std::shared_ptr<backend::seams::IRevisitSceneStatus> sceneStatus();
};

} // namespace vess::kingdomrevisits

#pragma once

#include <functional>
#include <string>

namespace vess::ui::stage3DEffects {

// Starts the revisit's story picture for an island: the dialogue hands in the island key of its action,
// which the effect itself does not need.
class KingdomRevisitChildhoodHistoryEffectController {
public:
    KingdomRevisitChildhoodHistoryEffectController(std::string islandKey, std::function<void()> callback);
    [[nodiscard]] const std::string& islandKey() const { return islandKey_; }

private:
    std::string islandKey_;
};

} // namespace vess::ui::stage3DEffects

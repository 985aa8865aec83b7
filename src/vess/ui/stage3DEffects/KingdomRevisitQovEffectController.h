#pragma once

#include <functional>
#include <string>

namespace vess::ui::stage3DEffects {

// Starts the revisit's candle for an island: the dialogue hands in the island key of its action,
// which the effect itself does not need.
class KingdomRevisitQovEffectController {
public:
    KingdomRevisitQovEffectController(std::string islandKey, std::function<void()> callback);
    [[nodiscard]] const std::string& islandKey() const { return islandKey_; }

private:
    std::string islandKey_;
};

} // namespace vess::ui::stage3DEffects

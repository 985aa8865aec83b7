#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vess/kingdomrevisits/IRevisitIslandScreen.h"

namespace vess::screens::map {

// The island map on screen and its buildings as the revisits turn them to night and back, and the
// revisit's banner. It finds the map afresh at every call, so it holds nothing that could dangle.
class RevisitIslandScreen final : public kingdomrevisits::IRevisitIslandScreen {
public:
    [[nodiscard]] std::optional<std::string> islandOnScreen() const override;
    void setNight(bool night, bool animate, Callback onDone) override;
    void setLights(const std::string& islandKey, const std::vector<std::string>& litBaseKeys) override;
    void zoomOutToMinScale() override;
    void playRevisitCompleteBanner(Callback onEnd) override;
};

} // namespace vess::screens::map

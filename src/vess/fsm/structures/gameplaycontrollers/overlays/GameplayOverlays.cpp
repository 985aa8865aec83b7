#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"

#include <string>

#include "vess/fsm/structures/gameplaycontrollers/overlays/StandInOverlay.h"

namespace vess::fsm::gameplaycontrollers {

namespace {

class StandInMaker final : public GameplayOverlays::Maker {
public:
    std::shared_ptr<IWorldObjectOverlay> create(const std::string& kind,
                                                entities::WorldObjectEntity*) override {
        return std::make_shared<StandInOverlay>(
            kind, kind == GameplayOverlays::BUILDING_INFO ? GameplayOverlays::BUILDING_INFO_PRIORITY : 0);
    }
};

std::shared_ptr<GameplayOverlays::Maker>& installed() {
    static std::shared_ptr<GameplayOverlays::Maker> maker = std::make_shared<StandInMaker>();
    return maker;
}

} // namespace

std::shared_ptr<GameplayOverlays::Maker> GameplayOverlays::set(std::shared_ptr<Maker> maker) {
    auto previous = installed();
    installed() = maker ? std::move(maker) : std::make_shared<StandInMaker>();
    return previous;
}

std::shared_ptr<IDavaveBuildingOverlay>
GameplayOverlays::makeDavave(const std::string& kind, entities::WorldObjectEntity* owner, bool visitMode) {
    auto made = make<IDavaveBuildingOverlay>(kind, owner);
    if (!made) {
        made = std::make_shared<StandInOverlay>(kind, kind == BUILDING_INFO ? BUILDING_INFO_PRIORITY : 0);
    }
    made->setVisitMode(visitMode);
    return made;
}

std::shared_ptr<IIslandOverlay> GameplayOverlays::makeIsland(const std::string& kind,
                                                             entities::WorldObjectEntity* owner) {
    auto made = make<IIslandOverlay>(kind, owner);
    return made ? made : std::make_shared<StandInOverlay>(kind, 0);
}

std::shared_ptr<IWorldObjectOverlay> GameplayOverlays::create(const std::string& kind,
                                                              entities::WorldObjectEntity* entity) {
    return installed()->create(kind, entity);
}

} // namespace vess::fsm::gameplaycontrollers

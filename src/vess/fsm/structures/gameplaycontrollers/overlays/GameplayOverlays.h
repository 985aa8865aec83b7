#pragma once

#include <memory>
#include <string>

#include "vess/fsm/structures/gameplaycontrollers/overlays/IDavaveBuildingOverlay.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IIslandOverlays.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IWorldObjectOverlay.h"

namespace vess::entities {
class WorldObjectEntity;
}

namespace vess::fsm::gameplaycontrollers {

// Makes the overlays that the gameplay controllers register, by the overlay's class name. The game
// root installs the GPU UI's maker; a kind it does not make, and every kind while none is
// installed, is null: the controllers then draw nothing there and go on as if each of its
// animations had played. Tests install recording makers the same way; null takes the maker away.
//
//     auto lock = GameplayOverlays::make<IBuildingLockOverlay>(GameplayOverlays::LOCK, owner);
class GameplayOverlays {
public:
    static constexpr const char* LOCK = "Stage3DBuildingLockOverlay";
    static constexpr const char* LOCATION = "Stage3DSceneLocationOverlay";
    static constexpr const char* SCENE_UNLOCK_READY = "Stage3DSceneUnlockReadyOverlay";
    // The only kind whose priority is not 0.
    static constexpr const char* BUILDING_INFO = "Stage3DBuildingInfoOverlay";
    static constexpr int BUILDING_INFO_PRIORITY = 1000;

    class Maker {
    public:
        virtual ~Maker() = default;
        // `entity` is the one the overlay is drawn above; not owned.
        [[nodiscard]] virtual std::shared_ptr<IWorldObjectOverlay>
        create(const std::string& kind, entities::WorldObjectEntity* entity) = 0;
    };

    // Installs `maker` and returns the one it replaces.
    static std::shared_ptr<Maker> set(std::shared_ptr<Maker> maker);
    [[nodiscard]] static std::shared_ptr<IWorldObjectOverlay> create(const std::string& kind,
                                                                     entities::WorldObjectEntity* entity);
    // The overlay of that kind seen through the interface the caller needs; null when the installed
    // maker's overlay lacks it.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> make(const std::string& kind,
                                                 entities::WorldObjectEntity* entity) {
        return std::dynamic_pointer_cast<T>(create(kind, entity));
    }
    // The hub building's and the island's overlays of `kind` above `owner` (not owned): the
    // installed maker's when it has that interface, else null.
    [[nodiscard]] static std::shared_ptr<IDavaveBuildingOverlay>
    makeDavave(const std::string& kind, entities::WorldObjectEntity* owner, bool visitMode = false);
    [[nodiscard]] static std::shared_ptr<IIslandOverlay> makeIsland(const std::string& kind,
                                                                    entities::WorldObjectEntity* owner);
};

} // namespace vess::fsm::gameplaycontrollers

/*
 * Turns an overlay's class name into a new overlay for one world object. The name is compared with
 * the classes' KIND constants in turn, and the first match builds that class through the shared
 * make template, with the entity handed on as its owner. A name that matches none gives a null
 * pointer and a warning in the debug output.
 */
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DOverlayMaker.h"

#include "platform/core/DebugOutput.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DBuildingInfoOverlay.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DBuildingLockOverlay.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DCrafterOverlay.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DIslandLockOverlay.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DQuestOverlay.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DSceneLocationOverlay.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DSceneUnlockReadyOverlay.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DSocialMeterOverlay.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DTheaterOverlay.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DTradingPostOverlay.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DZeppelinOverlay.h"

namespace vess::ui::stage3Doverlays::worldobjects {

// Nothing is cached: asking twice for the same kind and entity makes two overlays. Callers must be
// ready for null, and a new overlay class needs its own branch here before its name can be used.
std::shared_ptr<fsm::gameplaycontrollers::IWorldObjectOverlay>
Stage3DOverlayMaker::create(const std::string& kind, entities::WorldObjectEntity* entity) {
    // Visit mode is set by the caller after the overlay is made.
    if (kind == Stage3DBuildingInfoOverlay::KIND) {
        return Stage3DBaseWorldObjectOverlay::make<Stage3DBuildingInfoOverlay>(entity, false);
    }
    if (kind == Stage3DTheaterOverlay::KIND) {
        return Stage3DBaseWorldObjectOverlay::make<Stage3DTheaterOverlay>(entity, false);
    }
    if (kind == Stage3DSocialMeterOverlay::KIND) {
        return Stage3DBaseWorldObjectOverlay::make<Stage3DSocialMeterOverlay>(entity, false);
    }
    if (kind == Stage3DTradingPostOverlay::KIND) {
        return Stage3DBaseWorldObjectOverlay::make<Stage3DTradingPostOverlay>(entity, false);
    }
    if (kind == Stage3DCrafterOverlay::KIND) {
        return Stage3DBaseWorldObjectOverlay::make<Stage3DCrafterOverlay>(entity, false);
    }
    if (kind == Stage3DZeppelinOverlay::KIND) {
        // From here on the classes take the entity alone, with no visit flag.
        return Stage3DBaseWorldObjectOverlay::make<Stage3DZeppelinOverlay>(entity);
    }
    if (kind == Stage3DIslandLockOverlay::KIND) {
        return Stage3DBaseWorldObjectOverlay::make<Stage3DIslandLockOverlay>(entity);
    }
    if (kind == Stage3DBuildingLockOverlay::KIND) {
        return Stage3DBaseWorldObjectOverlay::make<Stage3DBuildingLockOverlay>(entity);
    }
    if (kind == Stage3DSceneLocationOverlay::KIND) {
        return Stage3DBaseWorldObjectOverlay::make<Stage3DSceneLocationOverlay>(entity);
    }
    if (kind == Stage3DSceneUnlockReadyOverlay::KIND) {
        return Stage3DBaseWorldObjectOverlay::make<Stage3DSceneUnlockReadyOverlay>(entity);
    }
    if (kind == Stage3DQuestOverlay::KIND) {
        // make hands back a shared_ptr, which this class needs: its picture load calls
        // shared_from_this.
        return Stage3DBaseWorldObjectOverlay::make<Stage3DQuestOverlay>(entity);
    }
    // Reached only when no KIND matched, for instance with a misspelt name; the name goes into the
    // text so that an absent overlay can be traced.
    platform::DebugOutput::write(platform::TraceLevel::Warning,
                                 "Stage3DOverlayMaker: no overlay of kind " + kind + "; nothing is drawn");
    return nullptr;
}

} // namespace vess::ui::stage3Doverlays::worldobjects

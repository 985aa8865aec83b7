/*
 * Ties the theatre building's animation state and its tap to the one active scene held by
 * T3SceneManager. Once constructed, the controller registers its overlays, listens for a scene's
 * release and expiry, and works out its first state at once or when the manager reports that it is
 * initialised. updateState asks the manager afresh each time, so the events serve only as triggers
 * and their contents are not read. A tap asks the same question again instead of relying on the
 * stored state.
 */
#include "vess/fsm/structures/gameplaycontrollers/impls/TheaterGameplayController.h"

#include "backend/seams/SeamRegistry.h"
#include "korvex/injection/ClassDescriptor.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/EventDispatcher.h"
#include "r51core/popups/PopupManager.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/ui/popups/ComingSoonPopup.h"
#include "vess/ui/popups/T3IntroPopup.h"

namespace vess::fsm::gameplaycontrollers {

using backend::seams::SeamRegistry;
using vess::managers::T3SceneManager;

namespace {
constexpr const char* SHOW_T3_ICON = "show_t3_icon";
constexpr const char* HIDE_T3_ICON = "hide_t3_icon";

T3SceneManager& tiers() {
    return T3SceneManager::instance();
}
} // namespace

const korvex::injection::TypeDescription& TheaterGameplayController::describeStatic() {
    return describeExtendingBase(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::TheaterGameplayController");
}

TheaterGameplayController::TheaterGameplayController(entities::WorldObjectEntity* owner)
    : DescribedController(owner) {
    description = StructuresFSMDescription::instance().researchFSMDescription();
}

void TheaterGameplayController::constructed() {
    registerOverlay(GameplayOverlays::makeDavave(OVERLAY, _owner));
    // Looked up once, here: the info overlay is registered only if the tutorial has not been
    // played by the time the controller is constructed.
    if (!vess::managers::TutorialStatus::get().isTutorialPlayed(TUTORIAL)) {
        registerOverlay(GameplayOverlays::makeDavave(GameplayOverlays::BUILDING_INFO, _owner));
    }
    auto& events = tiers();
    keepListening(events.addEventListener(T3SceneManager::NEW_SCENE_RELEASED,
                                          guarded([this](platform::Event&) { updateState(); })));
    keepListening(events.addEventListener(T3SceneManager::SCENE_EXPIRED,
                                          guarded([this](platform::Event&) { updateState(); })));
    // With the manager already initialised, the first state is set here and no "init_done"
    // listener is added. Otherwise the building keeps its state until that event or one of the two
    // scene events arrives.
    if (tiers().initDone()) {
        updateState();
        return;
    }
    // Once: the handle goes with the first "init_done".
    auto once = std::make_shared<platform::ListenerHandle>();
    *once = events.addEventListener(T3SceneManager::INIT_DONE, guarded([this, once](platform::Event&) {
                                        // The handle sits behind a shared pointer because the
                                        // lambda is built before addEventListener returns it; by
                                        // the time the event fires, the pointer leads to the
                                        // filled handle.
                                        once->remove();
                                        updateState();
                                    }));
    keepListening(*once);
}

void TheaterGameplayController::updateState() {
    subState_ = tiers().getActiveT3Scene() ? SHOW_T3_ICON : HIDE_T3_ICON;
    const std::string state = subState_ == SHOW_T3_ICON ? "work" : "idle_forever";
    // Two events that lead to the same answer, such as a new release while a scene is already
    // active, set the state only once.
    if (state != currentStateName()) {
        setCurrentStateName(state);
    }
}

// The base rule runs for its effects only; its answer is dropped, so the caller gets true even
// where the base says false.
bool TheaterGameplayController::applyServerState() {
    (void)StructureGameplayController::applyServerState();
    return true;
}

void TheaterGameplayController::showClickUI() {
    if (vess::managers::TutorialStatus::get().isTutorialPlaying()) {
        return;
    }
    // Asked at the moment of the tap, so a scene that has ended since the last updateState leads
    // to the coming-soon popup.
    if (tiers().getActiveT3Scene()) {
        tiers().launchT3ScenePopup();
    } else {
        showNoAdUI();
    }
}

void TheaterGameplayController::showNoAdUI() {
    ui::popups::ComingSoonPopup::show(NO_AD_FEATURE);
}

void TheaterGameplayController::showUI(const std::string& sceneName) {
    auto scene = managers::hog::HogStaticDataManager::instance().getSceneVO(sceneName);
    // An unknown scene name leaves a trace and shows nothing.
    if (!scene) {
        platform::trace("TheaterGameplayController.showUI: no scene " + sceneName);
        return;
    }
    auto& popups = r51core::popups::PopupManager::instance();
    // Checked before the popup is created, so without a ready queue none is built.
    if (!popups.initialized()) {
        platform::trace("TheaterGameplayController.showUI: the popup queue is not set up; not shown");
        return;
    }
    (void)popups.displayPopup(r51core::ui::UIComponent::create<ui::popups::T3IntroPopup>(std::move(scene)));
}

} // namespace vess::fsm::gameplaycontrollers

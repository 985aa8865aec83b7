/*
 * Creates the game's fixed sets of display-list and Stage3D layers, hands each set to its own
 * manager and gives out the layers by name. initialize() and initializeStage3D() make the layers,
 * in either order, and stackLayers() must follow, since it throws if one of them has not run.
 * Everything sits in one process-wide state, apart from two Stage3D layers that are static members
 * of LayerEnum.
 */
#include "vess/ui/LayerEnum.h"

#include <vector>

#include "platform/core/Error.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/gpu/Sprite.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "vess/stage3DUI/layering/Stage3DLayer.h"
#include "vess/stage3DUI/layering/Stage3DLayerManager.h"

namespace vess::ui {

namespace {

using r51core::ui::Layer;
using r51core::ui::LayerManager;
using stage3DUI::layering::Stage3DLayer;
using stage3DUI::layering::Stage3DLayerManager;

// Owns the layers and both managers. The pointers are null until the matching initializer has run,
// and the managers until stackLayers() has.
struct Layers {
    std::shared_ptr<Layer> back, nativeScreen, isoUI, button, hud, tooltip, popup, screenBlock,
        nativeConversation, hogSceneMask, popupTooltip, tutorial, splash, superPriority, console;
    std::shared_ptr<Stage3DLayer> screen3D, isoUI3D, doober3D, hudUI3D, ui3D, transition3D, conversation3D;
    std::unique_ptr<LayerManager> manager;
    std::unique_ptr<Stage3DLayerManager> manager3D;
    // Weak, so that this state does not keep the GPU root alive after its owner lets go of it.
    std::weak_ptr<platform::gpu::Sprite> gpuRoot;
};

Layers& layers() {
    static Layers l;
    // The display-list layers live as long as the process; a start builds the rest again itself.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess.ui::LayerEnum",
        [] {
            // The managers let go of their layers while both still exist; the assignment below
            // then drops the managers and this state's hold on the layers.
            if (l.manager3D) {
                l.manager3D->removeAllLayers();
            }
            if (l.manager) {
                l.manager->removeAllLayers();
            }
            l = Layers{};
            // These two are not fields of Layers, so replacing the state does not clear them.
            LayerEnum::stage3DWorldBlockLayer.reset();
            LayerEnum::stage3DPopupLayer.reset();
        },
        platform::ProcessReset::Scope::Process);
    return l;
}

} // namespace

// Only makes the layers; none is under a manager until stackLayers() runs. Calling it again puts
// new layers in the fields, and the manager keeps the old ones until the next stackLayers().
void LayerEnum::initialize(r51core::ui::Screen* ownerScreen) {
    auto& l = layers();
    const auto make = [ownerScreen](int z, const char* name) {
        return std::make_shared<Layer>(z, ownerScreen, name);
    };
    l.back = make(-100, "back");
    l.nativeScreen = make(-75, "nativeScreen");
    l.isoUI = make(-50, "isoUILayer");
    // Depths need not be unique: this layer and the HUD share 0, and the scene mask and the popup
    // tooltips share 300.
    l.button = make(0, "btnLayer");
    l.hud = make(0, "hud");
    l.tooltip = make(100, "tooltips");
    l.popup = make(150, "popups");
    l.screenBlock = make(200, "screenblock");
    l.nativeConversation = make(250, "nativeconversation");
    l.hogSceneMask = make(300, "scene_mask");
    l.popupTooltip = make(300, "popupTooltips");
    l.tutorial = make(400, "tutorial");
    l.splash = make(500, "splash");
    l.superPriority = make(550, "superPriorityElements");
    l.console = make(600, "console");
}

// Null before initializeStage3D() and again once the root has been destroyed, so callers must
// check. The returned pointer keeps the root alive while it is held.
std::shared_ptr<platform::gpu::Sprite> LayerEnum::stage3DRoot() {
    return layers().gpuRoot.lock();
}

void LayerEnum::initializeStage3D(const std::shared_ptr<platform::gpu::Sprite>& gpuRoot) {
    auto& l = layers();
    l.gpuRoot = gpuRoot;
    // The layers receive a plain pointer and the state holds a weak one, so the caller must keep
    // the root alive for as long as the layers may use it.
    const auto make = [owner = gpuRoot.get()](int z, const char* name) {
        return std::make_shared<Stage3DLayer>(z, owner, name);
    };
    l.screen3D = make(100, "screenLayerStage3D");
    l.isoUI3D = make(350, "isoUILayerStage3D");
    l.doober3D = make(400, "dooberLayerStage3D");
    // Both carry this name: names are labels, nothing looks a layer up by one.
    l.hudUI3D = make(425, "uiLayerStage3D");
    l.ui3D = make(450, "uiLayerStage3D");
    l.transition3D = make(475, "transitionLayerStage3D");
    l.conversation3D = make(500, "stage3DConversationLayer");
    // The last two go into static members of LayerEnum instead of the shared state, so they are
    // reached without a getter.
    stage3DWorldBlockLayer = make(600, "screenBlockStager3DLayer");
    stage3DPopupLayer = make(800, "stage3DPopupLayer");
}

void LayerEnum::stackLayers(const std::shared_ptr<platform::DisplayObjectContainer>& displayRoot,
                            const std::shared_ptr<platform::gpu::Sprite>& gpuRoot) {
    auto& l = layers();
    // One layer from each initializer is enough to test, because each initializer fills all of its
    // layers together. The check comes before any change, so a failed call leaves an earlier
    // stacking as it was.
    if (!l.back || !l.screen3D) {
        throw platform::Error("LayerEnum is not initialized");
    }
    // On a repeated call the old managers must release the layers first, as the same layer objects
    // are handed to the new managers below.
    if (l.manager) {
        l.manager->removeAllLayers();
    }
    if (l.manager3D) {
        l.manager3D->removeAllLayers();
    }
    l.manager = std::make_unique<LayerManager>(displayRoot);
    // This list does not follow the depths given in initialize(): the screen block (200) stands
    // before the popups (150), and the buttons (0) come last. A new layer needs both a depth there
    // and a place here.
    l.manager->addLayers({l.back, l.nativeScreen, l.isoUI, l.hud, l.tooltip, l.screenBlock, l.popup,
                          l.nativeConversation, l.popupTooltip, l.tutorial, l.splash, l.superPriority,
                          l.console, l.button});
    l.manager3D = std::make_unique<Stage3DLayerManager>(gpuRoot);
    // Here too the list departs from the depths, with the conversation layer (500) ahead of the
    // transition layer (475).
    l.manager3D->addLayers({l.screen3D, l.isoUI3D, l.doober3D, l.hudUI3D, l.ui3D, l.conversation3D,
                            l.transition3D, stage3DWorldBlockLayer, stage3DPopupLayer});
}

// Null before stackLayers(). The state keeps ownership, and the next stackLayers() or a
// process-scope reset destroys the manager, so fetch it anew instead of storing it. The same goes
// for the Stage3D manager.
r51core::ui::LayerManager* LayerEnum::layerManager() {
    return layers().manager.get();
}
Stage3DLayerManager* LayerEnum::stage3DLayerManager() {
    return layers().manager3D.get();
}

// This getter and those below return a reference to the field itself, not a copy: it is null
// before initialize(), and a reference kept across a second initialize() then shows the new layer.
// Copy the pointer to hold on to one particular layer.
const std::shared_ptr<Layer>& LayerEnum::backLayer() {
    return layers().back;
}
const std::shared_ptr<Layer>& LayerEnum::nativeScreenLayer() {
    return layers().nativeScreen;
}
const std::shared_ptr<Layer>& LayerEnum::isoUILayer() {
    return layers().isoUI;
}
const std::shared_ptr<Layer>& LayerEnum::buttonLayer() {
    return layers().button;
}
const std::shared_ptr<Layer>& LayerEnum::hudLayer() {
    return layers().hud;
}
const std::shared_ptr<Layer>& LayerEnum::tooltipLayer() {
    return layers().tooltip;
}
const std::shared_ptr<Layer>& LayerEnum::popupLayer() {
    return layers().popup;
}
const std::shared_ptr<Layer>& LayerEnum::screenBlockLayer() {
    return layers().screenBlock;
}
const std::shared_ptr<Layer>& LayerEnum::nativeConversationlayer() {
    return layers().nativeConversation;
}
const std::shared_ptr<Layer>& LayerEnum::hogSceneMaskLayer() {
    return layers().hogSceneMask;
}
const std::shared_ptr<Layer>& LayerEnum::popupTooltipLayer() {
    return layers().popupTooltip;
}
const std::shared_ptr<Layer>& LayerEnum::tutorialLayer() {
    return layers().tutorial;
}
const std::shared_ptr<Layer>& LayerEnum::splashLayer() {
    return layers().splash;
}
const std::shared_ptr<Layer>& LayerEnum::superPriorityLayer() {
    return layers().superPriority;
}
const std::shared_ptr<Layer>& LayerEnum::consoleLayer() {
    return layers().console;
}

// From here on the fields are filled by initializeStage3D(), so these can be null while the
// display-list layers already exist, and the reverse.
const std::shared_ptr<Stage3DLayer>& LayerEnum::stage3DScreenLayer() {
    return layers().screen3D;
}
const std::shared_ptr<Stage3DLayer>& LayerEnum::stage3DIsoUILayer() {
    return layers().isoUI3D;
}
const std::shared_ptr<Stage3DLayer>& LayerEnum::stage3DDooberLayer() {
    return layers().doober3D;
}
// Shares its label with uiLayerStage3D() but is a separate layer, at depth 425 against 450.
const std::shared_ptr<Stage3DLayer>& LayerEnum::hudUILayerStage3D() {
    return layers().hudUI3D;
}
const std::shared_ptr<Stage3DLayer>& LayerEnum::uiLayerStage3D() {
    return layers().ui3D;
}
const std::shared_ptr<Stage3DLayer>& LayerEnum::stage3DTransitionLayer() {
    return layers().transition3D;
}
const std::shared_ptr<Stage3DLayer>& LayerEnum::stage3DConversationLayer() {
    return layers().conversation3D;
}

} // namespace vess::ui

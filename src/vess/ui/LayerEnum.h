#pragma once

#include <memory>

namespace platform {
class DisplayObjectContainer;
}
namespace platform::gpu {
class Sprite;
}
namespace r51core::ui {
class Layer;
class LayerManager;
class Screen;
} // namespace r51core::ui
namespace vess::stage3DUI::layering {
class Stage3DLayer;
class Stage3DLayerManager;
} // namespace vess::stage3DUI::layering

namespace vess::ui {

// The one registry of both layer stacks. The display list is composited over the GPU surface, so
// every display-list layer draws above every GPU layer; a z value orders a layer only within its
// own stack. Features reach a layer only through these accessors.
class LayerEnum {
public:
    using Layer = r51core::ui::Layer;
    using Stage3DLayer = stage3DUI::layering::Stage3DLayer;

    // The 15 display-list layers, replacing earlier ones; `ownerScreen` is recorded only.
    static void initialize(r51core::ui::Screen* ownerScreen);
    // The 9 GPU layers on `gpuRoot`, replacing earlier ones: a start makes a fresh GPU root.
    static void initializeStage3D(const std::shared_ptr<platform::gpu::Sprite>& gpuRoot);
    // The GPU root of the last initializeStage3D while its owner keeps it; else null.
    [[nodiscard]] static std::shared_ptr<platform::gpu::Sprite> stage3DRoot();

    // Puts the layers into two new managers, one on each root, after taking them out of the
    // previous managers (each layer loses its components). "scene_mask" is left out of the stack.
    static void stackLayers(const std::shared_ptr<platform::DisplayObjectContainer>& displayRoot,
                            const std::shared_ptr<platform::gpu::Sprite>& gpuRoot);
    [[nodiscard]] static r51core::ui::LayerManager* layerManager();
    [[nodiscard]] static stage3DUI::layering::Stage3DLayerManager* stage3DLayerManager();

    [[nodiscard]] static const std::shared_ptr<Layer>& backLayer();
    [[nodiscard]] static const std::shared_ptr<Layer>& nativeScreenLayer();
    [[nodiscard]] static const std::shared_ptr<Layer>& isoUILayer();
    [[nodiscard]] static const std::shared_ptr<Layer>& buttonLayer();
    [[nodiscard]] static const std::shared_ptr<Layer>& hudLayer();
    [[nodiscard]] static const std::shared_ptr<Layer>& tooltipLayer();
    [[nodiscard]] static const std::shared_ptr<Layer>& popupLayer();
    [[nodiscard]] static const std::shared_ptr<Layer>& screenBlockLayer();
    [[nodiscard]] static const std::shared_ptr<Layer>& nativeConversationlayer();
    [[nodiscard]] static const std::shared_ptr<Layer>& hogSceneMaskLayer();
    [[nodiscard]] static const std::shared_ptr<Layer>& popupTooltipLayer();
    [[nodiscard]] static const std::shared_ptr<Layer>& tutorialLayer();
    [[nodiscard]] static const std::shared_ptr<Layer>& splashLayer();
    [[nodiscard]] static const std::shared_ptr<Layer>& superPriorityLayer();
    [[nodiscard]] static const std::shared_ptr<Layer>& consoleLayer();

    [[nodiscard]] static const std::shared_ptr<Stage3DLayer>& stage3DScreenLayer();
    [[nodiscard]] static const std::shared_ptr<Stage3DLayer>& stage3DIsoUILayer();
    [[nodiscard]] static const std::shared_ptr<Stage3DLayer>& stage3DDooberLayer();
    [[nodiscard]] static const std::shared_ptr<Stage3DLayer>& hudUILayerStage3D();
    [[nodiscard]] static const std::shared_ptr<Stage3DLayer>& uiLayerStage3D();
    [[nodiscard]] static const std::shared_ptr<Stage3DLayer>& stage3DTransitionLayer();
    [[nodiscard]] static const std::shared_ptr<Stage3DLayer>& stage3DConversationLayer();
    // Plain fields, as features have always been free to set them.
    static inline std::shared_ptr<Stage3DLayer> stage3DWorldBlockLayer;
    static inline std::shared_ptr<Stage3DLayer> stage3DPopupLayer;
};

} // namespace vess::ui

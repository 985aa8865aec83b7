/*
 * Sets up the layers and one almost clear, full-screen sprite that catches taps, and swaps the HUD
 * pieces on a view change. initializeUI() has to come first: without its blocker a request is only
 * counted and a click callback is refused. The blocker goes onto the screen-block layer with the
 * first open request and leaves with the last release, which enabledCount_ tracks, while
 * forgotten_ absorbs releases of requests that were zeroed. Both view steps choose their branch
 * with the same kindOf(), so they stay paired.
 */
#include "vess/ui/VessUIManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/device/StageReference.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/datatypes/VessPopupCategoryEnum.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/core/VessUIComponent.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/viz/VIZManager.h"

namespace vess::ui {

namespace {

using datatypes::VessPopupCategoryEnum;

enum class ViewKind { Map, Scene };

// Keys are compared exactly: "hog_view" is a Scene, while "HOG_VIEW" would be a Map. A new scene
// view has to be added to the list, or it gets the HUD and leaves ordinary popups on.
ViewKind kindOf(const std::optional<std::string>& viewKey) {
    static const char* const kSceneViews[] = {"hog_type_menu_view", "hog_view", "tutorial_hog_view"};
    if (viewKey) {
        for (const char* scene : kSceneViews) {
            if (*viewKey == scene) {
                return ViewKind::Scene;
            }
        }
    }
    // The map views, and every other key, an unset one too.
    return ViewKind::Map;
}

} // namespace

VessUIManager::VessUIManager(Token) {}

std::shared_ptr<r51core::ui::UIComponent> VessUIManager::friendsPanel(bool make) const {
    return friendsPanelSource_ ? friendsPanelSource_(make) : nullptr;
}

VessUIManager::~VessUIManager() = default;

void VessUIManager::initializeUI(const std::shared_ptr<platform::DisplayObjectContainer>& rootDOB,
                                 const std::shared_ptr<platform::gpu::Sprite>& rootDOBStage3D) {
    root_ = rootDOB;
    rootStage3D_ = rootDOBStage3D;
    if (root_) {
        root_->setMouseEnabled(false);
    }
    // Empties the stacks of an earlier start and builds both anew on these roots.
    LayerEnum::stackLayers(rootDOB, rootDOBStage3D);

    // The click callbacks listened to the previous sprite, which is replaced below, so they end
    // here and callers register anew.
    if (blocker_) {
        resetSelectiveClickOnBlocker();
        clickCallbacks_.clear();
    }
    blockerSprite_ = std::make_shared<platform::Sprite>();
    drawBlocker();
    blocker_ = r51core::ui::UIComponent::create<VessUIComponent>(blockerSprite_, 0);
    // The holders of the requests open now may still let go; those forgotten before are gone.
    forgotten_ = enabledCount_;
    enabledCount_ = 0;
    selectiveListener_ =
        blockerSprite_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) {
            if (auto* mouse = dynamic_cast<platform::MouseEvent*>(&e)) {
                onBlockerClick(*mouse);
            }
        });
    // A blocker of the start-up size would leave part of a larger window open to taps.
    resizeListener_ = {};
    if (auto* stage = r51core::device::StageReference::stage()) {
        resizeListener_ = stage->addEventListener(platform::Event::RESIZE, [this, stage](platform::Event& e) {
            if (e.target() == stage) {
                drawBlocker();
            }
        });
    }
}

void VessUIManager::reset() {
    // Listeners first: they point at this manager and at the blocker's sprite.
    selectiveListener_ = {};
    resizeListener_ = {};
    clickCallbacks_.clear();
    if (blocker_ && blocker_->parent() != nullptr) {
        blocker_->parent()->removeComponent(*blocker_);
    }
    blocker_.reset();
    blockerSprite_.reset();
    root_.reset();
    rootStage3D_.reset();
    // The holders let go as the layers are emptied after this (a popup's dispose, a doober's end).
    forgotten_ = enabledCount_;
    enabledCount_ = 0;
    selectiveBounds_.reset();
    selectiveFunct_ = nullptr;
    nextCallbackId_ = 1;
}

r51core::ui::LayerManager* VessUIManager::layerManager() const {
    return LayerEnum::layerManager();
}

stage3DUI::layering::Stage3DLayerManager* VessUIManager::stage3DLayerManager() const {
    return LayerEnum::stage3DLayerManager();
}

void VessUIManager::drawBlocker() {
    if (!blockerSprite_) {
        return;
    }
    // The same sprite is redrawn at each stage resize, so the old rectangle goes first. The fill
    // is there to make the area clickable, and at alpha 0.01 it is barely seen.
    auto& g = *blockerSprite_->graphics();
    g.clear();
    g.beginFill(0x000000, 0.01);
    g.drawRect(0, 0, r51core::Game::appWidth(), r51core::Game::appHeight());
    g.endFill();
}

void VessUIManager::enableUIBlocker(bool yes) {
    if (!yes && enabledCount_ == 0 && forgotten_ > 0) {
        // A holder from before the last reset or start lets go (a popup disposed as the layers
        // are emptied, after this manager was reset): its request was forgotten already.
        --forgotten_;
        return;
    }
    // Two requests take the count to 2, and only the first puts the blocker up; the first release
    // leaves 1 and changes nothing on screen, the second reaches 0 and takes it down.
    enabledCount_ += yes ? 1 : -1;
    // Back to 0 after a release too many: left at -1, the next request would only reach 0 and the
    // blocker would stay down.
    if (enabledCount_ < 0) {
        enabledCount_ = 0;
        const platform::Error error(UNDERFLOW_MESSAGE);
        viz::VIZManager::instance().logError(1, &error);
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "[object VessUIManager]",
                                   UNDERFLOW_MESSAGE, "enableUIBlocker");
        return;
    }
    const auto& layer = LayerEnum::screenBlockLayer();
    if (!blocker_ || !layer) {
        return;
    }
    if (!yes && enabledCount_ == 0 && blocker_->parent() == layer.get()) {
        layer->removeComponent(*blocker_);
    } else if (yes && enabledCount_ == 1 && blocker_->parent() == nullptr) {
        layer->addComponent(blocker_);
    }
}

void VessUIManager::removeUIBlocker() {
    // Added to, not set, because releases from an earlier reset may still be due. With 3 requests
    // open and none forgotten before, the count drops to 0 and the next 3 releases are absorbed
    // without an error.
    forgotten_ += enabledCount_;
    enabledCount_ = 0;
    if (blocker_ && blocker_->parent() != nullptr) {
        blocker_->parent()->removeComponent(*blocker_);
    }
}

int VessUIManager::addBlockerClickCallback(std::function<void(platform::MouseEvent&)> callback) {
    if (!blockerSprite_ || !callback) {
        // Ids start at 1, so 0 means nothing was registered and matches no entry in
        // removeBlockerClickCallback().
        return 0;
    }
    const int id = nextCallbackId_++;
    clickCallbacks_.emplace_back(
        id, blockerSprite_->addEventListener(platform::MouseEvent::CLICK,
                                             [callback = std::move(callback)](platform::Event& e) {
                                                 if (auto* mouse = dynamic_cast<platform::MouseEvent*>(&e)) {
                                                     callback(*mouse);
                                                 }
                                             }));
    return id;
}

void VessUIManager::removeBlockerClickCallback(int id) {
    std::erase_if(clickCallbacks_, [id](const auto& entry) { return entry.first == id; });
}

void VessUIManager::enableSelectiveClickOnBlocker(const platform::Rectangle& clickBounds,
                                                  std::function<void()> clickFunct) {
    selectiveBounds_ = clickBounds;
    selectiveFunct_ = std::move(clickFunct);
}

void VessUIManager::resetSelectiveClickOnBlocker() {
    selectiveBounds_.reset();
    selectiveFunct_ = nullptr;
}

void VessUIManager::onBlockerClick(platform::MouseEvent& event) {
    if (!selectiveBounds_ || !selectiveFunct_) {
        return;
    }
    // The click is scaled before the test, so the bounds are in scaled units: local x 100 at scale
    // 1.5 becomes 150, which is inside an area whose left edge is 149 and outside one that starts
    // at 150.
    const double x = event.localX * r51core::device::StageReference::stageUIscaleX();
    const double y = event.localY * r51core::device::StageReference::stageUIscaleY();
    const auto& r = *selectiveBounds_;
    // An edge does not count.
    if (r.left() < x && x < r.right() && r.top() < y && y < r.bottom()) {
        // Runs a copy, since the function may reset or replace the selective click, which would
        // destroy selectiveFunct_ while it is still running.
        auto funct = selectiveFunct_;
        funct();
    }
}

void VessUIManager::addUIForCurrentView() {
    const auto& current = r51core::ui::ViewManager::instance().currentViewType();
    if (kindOf(current) == ViewKind::Scene) {
        // Undone by removeUIForPreviousView() once this view has become the last one; the two must
        // stay paired, or ordinary popups stay held back.
        r51core::popups::PopupManager::instance().suppressCategory(VessPopupCategoryEnum::NORMAL_CATEGORY);
        return;
    }
    const auto& layer = LayerEnum::hudLayer();
    if (!layer) {
        return;
    }
    // Both pieces are made here if they do not exist yet; the friends panel is null while no
    // source is set, and null is skipped below.
    const std::shared_ptr<r51core::ui::UIComponent> pieces[] = {huds::WorldHUD::instance(),
                                                                friendsPanel(true)};
    for (const auto& piece : pieces) {
        if (piece) {
            layer->addComponent(piece);
        }
    }
}

void VessUIManager::removeUIForPreviousView() {
    // Goes by the view being left, so the branch matches the one addUIForCurrentView() takes for
    // that same key.
    const auto& last = r51core::ui::ViewManager::instance().lastViewType();
    if (kindOf(last) == ViewKind::Scene) {
        r51core::popups::PopupManager::instance().unsuppressCategory(VessPopupCategoryEnum::NORMAL_CATEGORY);
        return;
    }
    const auto& layer = LayerEnum::hudLayer();
    if (!layer) {
        return;
    }
    // Only a HUD that exists can be on the layer: leaving makes none.
    std::shared_ptr<r51core::ui::UIComponent> worldHud;
    if (huds::WorldHUD::isInstantiated()) {
        worldHud = huds::WorldHUD::instance();
    }
    const std::shared_ptr<r51core::ui::UIComponent> pieces[] = {friendsPanel(false), worldHud};
    for (const auto& piece : pieces) {
        // A piece without a parent is on no layer and is left alone; otherwise its actual parent
        // lets it go, whichever layer that is.
        if (piece && piece->parent() != nullptr) {
            piece->parent()->removeComponent(*piece);
        }
    }
}

void VessUIManager::toggleNativeDisplay(bool yes) {
    // Hides the display list only: the GPU root is separate and stays as it is.
    if (root_) {
        root_->setVisible(yes);
    }
}

} // namespace vess::ui

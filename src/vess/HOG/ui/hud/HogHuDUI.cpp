/*
 * Builds the parts of a scene's HUD, hands them to the layout sprite and merges three ready flags
 * into one call to the owner. Both make overloads end in build, which runs after create because it
 * needs shared_from_this. Each ready callback sets its own flag through a weak pointer and calls
 * checkReady, so the order of arrival does not matter. The static current_ points to the newest
 * HUD without owning it, and dispose clears it only while it still points to the HUD being
 * disposed.
 */
#include "vess/HOG/ui/hud/HogHuDUI.h"

#include "platform/core/ClassRegistry.h"
#include "platform/display/Sprite.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/ui/ZoomQuadrantMiniMap.h"
#include "vess/HOG/ui/hud/HOGSceneTopHud.h"
#include "vess/HOG/ui/hud/HogHudSprite.h"
#include "vess/HOG/ui/hud/HogInkPot.h"
#include "vess/HOG/ui/hud/STDSceneTopHud.h"
#include "vess/HOG/ui/hud/TooManyClicks.h"
#include "vess/ui/LayerEnum.h"

namespace vess::HOG::ui::hud {

namespace {
// Runs during static initialisation, so the class is registered under its qualified name without a
// call from elsewhere.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<HogHuDUI>(HogHuDUI::QUALIFIED_NAME, {});
    return true;
}();

using r51core::assets::WaitingForAssetsSprite;
} // namespace

std::weak_ptr<HogHuDUI> HogHuDUI::current_;

std::shared_ptr<HogHuDUI> HogHuDUI::make(const std::string& kind, std::function<void()> onReadyCB,
                                         controllers::HintController* hints) {
    auto& flow = managers::HogManager::instance();
    SceneTopHudInfo info;
    info.sceneName = flow.getCurrentSceneName();
    info.title = flow.getCurrentSceneTitle();
    info.totalItems = flow.totalItemsInCurrScene();
    info.sceneType = kind;
    info.hints = hints;
    info.flow = &flow;
    return make(std::move(info), std::move(onReadyCB));
}

std::shared_ptr<HogHuDUI> HogHuDUI::make(SceneTopHudInfo info, std::function<void()> onReadyCB) {
    auto hud = create<HogHuDUI>(std::move(info), std::move(onReadyCB));
    // Set before build, so current() already finds this HUD if a part calls back while it is being
    // created.
    current_ = hud;
    hud->build();
    return hud;
}

std::shared_ptr<HogHuDUI> HogHuDUI::current() {
    return current_.lock();
}

HogHuDUI::HogHuDUI(ConstructionKey key, SceneTopHudInfo info, std::function<void()> onReadyCB)
    : VessUIComponent(key, std::make_shared<platform::Sprite>()), info_(std::move(info)),
      onReadyCB_(std::move(onReadyCB)) {}

HogHuDUI::~HogHuDUI() = default;

void HogHuDUI::build() {
    // The container lets taps through to the scene; only the parts take them.
    setMouseEnabled(false);
    setMouseChildren(true);
    // The HUD owns the parts and the parts hold these callbacks, so a strong pointer here would
    // close an ownership cycle. A callback that comes after the HUD is gone does nothing.
    std::weak_ptr<HogHuDUI> weak = std::static_pointer_cast<HogHuDUI>(shared_from_this());
    // Takes a pointer to one of the ready flags and returns a callback that sets just that flag,
    // so one lambda serves all three parts.
    auto report = [weak](bool HogHuDUI::*flag) {
        return [weak, flag] {
            if (auto self = weak.lock()) {
                (*self).*flag = true;
                self->checkReady();
            }
        };
    };
    if (info_.sceneType == "std") {
        topHogHud_ = WaitingForAssetsSprite::create<STDSceneTopHud>(info_, report(&HogHuDUI::topHudReady_));
    } else {
        topHogHud_ = WaitingForAssetsSprite::create<HOGSceneTopHud>(info_, report(&HogHuDUI::topHudReady_));
    }
    inkPot_ = WaitingForAssetsSprite::create<HogInkPot>();
    tooManyClicks_ = WaitingForAssetsSprite::create<TooManyClicks>(report(&HogHuDUI::tooManyClicksReady_));
    zoomMiniMap_ = WaitingForAssetsSprite::create<ZoomQuadrantMiniMap>();
    // The top HUD and the layout get the same mini map object; it must exist before either is
    // given it.
    topHogHud_->setMiniMap(zoomMiniMap_);
    hogHudSprite_ = WaitingForAssetsSprite::create<HogHudSprite>(
        topHogHud_, inkPot_, zoomMiniMap_, tooManyClicks_, report(&HogHuDUI::_inkPotReady), info_.hints,
        info_.sceneName);
    addChild(hogHudSprite_);
    // A HUD that already has a parent stays there. Without a HUD layer it is built but not
    // attached.
    if (parent() == nullptr) {
        if (const auto& layer = vess::ui::LayerEnum::hudLayer()) {
            layer->addComponent(shared_from_this());
        }
    }
}

void HogHuDUI::checkReady() {
    if (topHudReady_ && _inkPotReady && tooManyClicksReady_ && onReadyCB_) {
        // Moved out and cleared before the call, so a callback that disposes the HUD or causes
        // another checkReady neither runs twice nor destroys itself while running.
        auto cb = std::move(onReadyCB_);
        onReadyCB_ = nullptr;
        cb();
    }
}

void HogHuDUI::dispose() {
    if (isDisposed()) {
        return;
    }
    onReadyCB_ = nullptr;
    // A newer HUD may have taken the slot by now; disposing an older one must not clear it.
    if (current_.lock().get() == this) {
        current_.reset();
    }
    for (const auto& part : {std::static_pointer_cast<vess::ui::UIComponentSprite>(topHogHud_),
                             std::static_pointer_cast<vess::ui::UIComponentSprite>(hogHudSprite_),
                             std::static_pointer_cast<vess::ui::UIComponentSprite>(tooManyClicks_),
                             std::static_pointer_cast<vess::ui::UIComponentSprite>(zoomMiniMap_),
                             std::static_pointer_cast<vess::ui::UIComponentSprite>(inkPot_)}) {
        // Parts are null if the HUD is disposed before build made them.
        if (part) {
            part->dispose();
        }
    }
    topHogHud_.reset();
    hogHudSprite_.reset();
    tooManyClicks_.reset();
    zoomMiniMap_.reset();
    inkPot_.reset();
    if (const auto& sprite = display()) {
        // Removing index 0 until none is left avoids skipping children as the indexes shift.
        while (sprite->numChildren() > 0) {
            sprite->removeChildAt(0);
        }
    }
    VessUIComponent::dispose();
}

} // namespace vess::HOG::ui::hud

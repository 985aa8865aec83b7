/*
 * Arranges the HUD parts it is given once the bottom bar's art has arrived. addAssetsRequired asks
 * for that art; onAssetsArrived then builds the containers, puts the parts in them, passes the
 * hint panel to the hint controller and reports ready as its last step. The parts are shared with
 * the scene HUD, so dispose calls dispose on the three layout containers made here and merely lets
 * go of the parts.
 */
#include "vess/HOG/ui/hud/HogHudSprite.h"

#include "platform/display/Sprite.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/ui/base/align/Align.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/ui/ZoomQuadrantMiniMap.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"
#include "vess/HOG/ui/hud/HogInkPot.h"
#include "vess/HOG/ui/hud/TooManyClicks.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace vess::HOG::ui::hud {

using r51core::ui::Align;
using vess::datatypes::VessAssetDescriptorEnum;

HogHudSprite::HogHudSprite(ConstructionKey key, std::shared_ptr<BaseHOGSceneTopHud> hud,
                           std::shared_ptr<HogInkPot> inkPot,
                           std::shared_ptr<ZoomQuadrantMiniMap> zoomMiniMap,
                           std::shared_ptr<TooManyClicks> tooManyClicks, std::function<void()> onReadyCB,
                           controllers::HintController* hints, std::string sceneName)
    : UIComponentSprite(key), hud_(std::move(hud)), inkPot_(std::move(inkPot)),
      miniMap_(std::move(zoomMiniMap)), tooManyClicks_(std::move(tooManyClicks)),
      onReadyCB_(std::move(onReadyCB)), hints_(hints), sceneName_(std::move(sceneName)) {}

void HogHudSprite::addAssetsRequired() {
    addAssetToDownload(VessAssetDescriptorEnum::hogHudBottom());
    UIComponentSprite::addAssetsRequired();
}

void HogHudSprite::onAssetsArrived() {
    const platform::Rectangle r = BaseHOGSceneTopHudShared::visibleArea();
    const double uiScale = r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();

    topContainer_ = std::make_shared<platform::Sprite>();
    addChild(topContainer_);
    topColumn_ = create<vess::ui::ColumnContainer>(topContainer_.get(), Align::TOP);
    // The gap grows with the UI scale: a factor of 1.5 puts 15 units between the top HUD and the
    // hint panel.
    topColumn_->setSpacing(10 * uiScale);
    topColumn_->setSize(r.width, r.height);
    if (hud_) {
        topColumn_->addChild(hud_);
    }
    // Starts as an empty sprite and is added after the top HUD, which gives it the next place down
    // the column.
    hintPanel_ = std::make_shared<platform::Sprite>();
    topColumn_->addChild(hintPanel_);

    // Kept empty: nothing of the scene sits along the bottom but the bar itself.
    const r51core::ui::Margins bottomMargin(0, 0, 0, 0.1);
    bottomColumn_ = create<vess::ui::ColumnContainer>(topContainer_.get(), Align::BOTTOM, &bottomMargin);
    bottomColumn_->setSize(r.width, r.height);

    // The pot and the slow-down panel go into the plain container rather than a column, because
    // each works out its own x and y.
    if (inkPot_) {
        topContainer_->addChild(inkPot_);
    }
    if (tooManyClicks_) {
        topContainer_->addChild(tooManyClicks_);
    }

    miniMapRow_ = create<vess::ui::RowContainer>(this, Align::RIGHT);
    miniMapRow_->setVAlign(Align::BOTTOM);
    if (miniMap_) {
        miniMapRow_->addChild(miniMap_);
        miniMap_->hide();
    }

    // Done after the panel has joined the column, so the controller receives a panel that is
    // already in the display tree. With null hints the panel stays empty.
    if (hints_) {
        hints_->initializeHintPanel(*hintPanel_, sceneName_);
    }

    bottomBar_ = getSpriteAsset(VessAssetDescriptorEnum::hogHudBottom(), nullptr, false);
    if (bottomBar_) {
        bottomBar_->setWidth(r.width);
        // The bar is only a picture; with both flags off, it and its children take no taps.
        bottomBar_->setMouseEnabled(false);
        bottomBar_->setMouseChildren(false);
        addChild(bottomBar_);
        // Aligned after the width is set, since centring depends on the final size.
        Align::alignTo(bottomBar_.get(), r, Align::BOTTOM | Align::CENTER_X2);
    } else {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "HogHudSprite",
                                   "the scene HUD's bottom bar did not come");
    }
    UIComponentSprite::onAssetsArrived();
    // Also runs when the bar's art is missing, so the scene HUD is not left waiting for the
    // layout. The callback is moved out first so that it can run only once.
    if (onReadyCB_) {
        auto cb = std::move(onReadyCB_);
        onReadyCB_ = nullptr;
        cb();
    }
}

void HogHudSprite::dispose() {
    onReadyCB_ = nullptr;
    hints_ = nullptr;
    for (const auto& container : {std::static_pointer_cast<vess::ui::UIComponentSprite>(topColumn_),
                                  std::static_pointer_cast<vess::ui::UIComponentSprite>(bottomColumn_),
                                  std::static_pointer_cast<vess::ui::UIComponentSprite>(miniMapRow_)}) {
        // The containers are null if the sprite is disposed before its art arrived.
        if (container) {
            container->dispose();
        }
    }
    // Only the references are dropped here; HogHuDUI::dispose disposes the parts themselves.
    hud_.reset();
    inkPot_.reset();
    miniMap_.reset();
    tooManyClicks_.reset();
    UIComponentSprite::dispose();
}

} // namespace vess::HOG::ui::hud

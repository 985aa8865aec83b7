/*
 * Gives five kinds of hub building their own badge. Each constructor names the symbol to request;
 * once it arrives, the base class places it, calls onSymbolArrived and then applies the last
 * state. The base makes the symbol visible and restarts the bob before each applyState, so the
 * overrides here only hide the symbol, fill in a picture or number, or switch its parts. The info
 * and crafter badges hold states back until the crafting slots are known.
 */
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DHubOverlays.h"

#include "assets/data/AssetObject.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/T3SceneVO.h"
#include "platform/gpu/TextField.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/datatypes/FontFamilyEnum.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/ResearchGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/impls/TradingPostGameplayController.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/SocialMeterController.h"
#include "vess/managers/T3SceneManager.h"

namespace vess::ui::stage3Doverlays::worldobjects {

namespace {

using datatypes::VessAssetDescriptorEnum;

constexpr const char* IDLE_FOREVER = "idle_forever";
constexpr const char* WORK = "work";
constexpr const char* WORK_COMPLETE = "work_complete";

double contentScale() {
    return r51core::managers::DeviceConfigManager::instance().getContentScaleFactor();
}

bool slotsKnown() {
    return crafts::managers::CraftSlotManager::instance().isInited;
}

template <class Controller> Controller* controllerOf(entities::WorldObjectEntity* owner) {
    if (owner == nullptr) {
        return nullptr;
    }
    return dynamic_cast<Controller*>(owner->gameplayController().get());
}

} // namespace

// --- info ------------------------------------------------------------------------------------

Stage3DBuildingInfoOverlay::Stage3DBuildingInfoOverlay(ConstructionKey key,
                                                       entities::WorldObjectEntity* owner, bool visitMode)
    : Stage3DDavaveBuildingOverlay(key, owner, KIND, visitMode) {
    setPriority(PRIORITY);
    requestSymbol(VessAssetDescriptorEnum::INFO_ASSET.symbol, VessAssetDescriptorEnum::INFO_ASSET.path);
}

bool Stage3DBuildingInfoOverlay::reactsToStates() const {
    // This badge has no applyState of its own, so once the slots are known each state shows the
    // symbol, the idle one included.
    return slotsKnown();
}

// --- theater ---------------------------------------------------------------------------------

Stage3DTheaterOverlay::Stage3DTheaterOverlay(ConstructionKey key, entities::WorldObjectEntity* owner,
                                             bool visitMode)
    : Stage3DDavaveBuildingOverlay(key, owner, KIND, visitMode) {
    requestSymbol(VessAssetDescriptorEnum::SOCIAL_METER_ASSET.symbol,
                  VessAssetDescriptorEnum::SOCIAL_METER_ASSET.path);
}

void Stage3DTheaterOverlay::onSymbolArrived() {
    // Replaces the x the base has just set: a symbol 400 wide moves from -200 to -100. Its y stays
    // as placed.
    rootObj()->setX(-rootObj()->width() / 4);
}

void Stage3DTheaterOverlay::applyState(const std::string& state) {
    if (state == IDLE_FOREVER) {
        rootObj()->setVisible(false);
    } else if (state == WORK) {
        // Without an active scene no load starts, and a picture shown earlier stays on the symbol.
        if (const auto scene = managers::T3SceneManager::instance().getActiveT3Scene()) {
            showSquarePicture(scene->overlay_img_url());
        }
    }
}

// --- social meter ----------------------------------------------------------------------------

Stage3DSocialMeterOverlay::Stage3DSocialMeterOverlay(ConstructionKey key, entities::WorldObjectEntity* owner,
                                                     bool visitMode)
    : Stage3DDavaveBuildingOverlay(key, owner, KIND, visitMode) {
    requestSymbol(VessAssetDescriptorEnum::SOCIAL_METER_ASSET.symbol,
                  VessAssetDescriptorEnum::SOCIAL_METER_ASSET.path);
}

void Stage3DSocialMeterOverlay::applyState(const std::string& state) {
    // WORK has no branch because the base has already shown the symbol. A picture is asked for
    // only at WORK_COMPLETE.
    if (state == IDLE_FOREVER) {
        rootObj()->setVisible(false);
    } else if (state == WORK_COMPLETE) {
        const auto* meter = managers::DavaveIslandManager::instance().socialMeterController();
        // Either the meter or its scene may be missing; the badge then stays visible without a new
        // picture.
        if (const auto scene = meter != nullptr ? meter->getSocialSceneToPlay() : nullptr) {
            showSquarePicture(scene->small_thumb_url());
        }
    }
}

void Stage3DSocialMeterOverlay::showRedeemAnimation() {
    // removeTween also puts a bobbing badge back at its rest height, if one is set. The stop lasts
    // until the next state is applied or the badge comes on stage again, as both restart the bob.
    // Outside visit mode nothing happens.
    if (visitMode()) {
        removeTween();
    }
}

// --- trading post ----------------------------------------------------------------------------

Stage3DTradingPostOverlay::Stage3DTradingPostOverlay(ConstructionKey key, entities::WorldObjectEntity* owner,
                                                     bool visitMode)
    : Stage3DDavaveBuildingOverlay(key, owner, KIND, visitMode) {
    requestSymbol(VessAssetDescriptorEnum::TRADE_ASSET.symbol, VessAssetDescriptorEnum::TRADE_ASSET.path);
}

void Stage3DTradingPostOverlay::onSymbolArrived() {
    const double c = contentScale();
    // Created empty, since the base applies the stored state right after this method and
    // applyState then writes the number.
    text_ = std::make_shared<platform::gpu::TextField>(
        68 * c, 64 * c, "", datatypes::FontFamilyEnum::getLocaleCompatibleFont(), 64, 0xFFFFFF, false);
    text_->setTouchable(false);
    // The number is placed from the icon. At a scale of 2, an icon at x 100, 40 wide and 40 high,
    // gives x = 100 + 20 - 60 = 60 and y = -40 - 70 = -110. Without the icon the text is still
    // added, at its initial position.
    if (auto icon = getChildForName("notification_icon", true, rootObj().get())) {
        text_->setX(icon->x() + icon->width() / 2 - 30 * c);
        text_->setY(-icon->height() - 35 * c);
    }
    rootObj()->addChild(text_);
}

void Stage3DTradingPostOverlay::applyState(const std::string& state) {
    if (state == IDLE_FOREVER) {
        rootObj()->setVisible(false);
        return;
    }
    // Other states keep the symbol visible with the number it already has.
    if (state != WORK && state != WORK_COMPLETE) {
        return;
    }
    const auto* post = controllerOf<fsm::gameplaycontrollers::TradingPostGameplayController>(owner());
    // 0 or less leaves the number as it was.
    if (post != nullptr && post->upradeLevel() > 0 && text_) {
        text_->setText(std::to_string(post->upradeLevel()));
    }
}

void Stage3DTradingPostOverlay::dispose() {
    // Released before the base goes; the null check lets a second dispose pass through.
    if (text_) {
        text_->dispose();
        text_.reset();
    }
    Stage3DDavaveBuildingOverlay::dispose();
}

// --- crafter ---------------------------------------------------------------------------------

Stage3DCrafterOverlay::Stage3DCrafterOverlay(ConstructionKey key, entities::WorldObjectEntity* owner,
                                             bool visitMode)
    : Stage3DDavaveBuildingOverlay(key, owner, KIND, visitMode) {
    requestSymbol(VessAssetDescriptorEnum::CRAFT_ASSET.symbol, VessAssetDescriptorEnum::CRAFT_ASSET.path);
}

void Stage3DCrafterOverlay::onSymbolArrived() {
    // Either lookup may find nothing, so applyState checks both. They come before the call to the
    // controller, so a state raised by it finds the parts ready.
    progress_ = getChildForName("progress", true, rootObj().get());
    complete_ = getChildForName("complete", true, rootObj().get());
    if (auto* crafter = controllerOf<fsm::gameplaycontrollers::ResearchGameplayController>(owner())) {
        crafter->onCraftStateChange();
    }
}

bool Stage3DCrafterOverlay::reactsToStates() const {
    // While this is false, onStateChange stores the state and stops. It takes a later state
    // change, or the symbol's arrival, to apply one once the slots are known.
    return slotsKnown();
}

void Stage3DCrafterOverlay::applyState(const std::string& state) {
    // Both parts are hidden first, so a change from WORK to WORK_COMPLETE does not leave the two
    // showing together.
    if (progress_) {
        progress_->setVisible(false);
    }
    if (complete_) {
        complete_->setVisible(false);
    }
    if (state == IDLE_FOREVER) {
        rootObj()->setVisible(false);
    } else if (state == WORK && progress_) {
        progress_->setVisible(true);
    } else if (state == WORK_COMPLETE && complete_) {
        complete_->setVisible(true);
    }
}

void Stage3DCrafterOverlay::removeOverlay() {
    // The base only turns taps off, so the symbol is hidden here. A state applied later would make
    // it visible again.
    Stage3DDavaveBuildingOverlay::removeOverlay();
    if (rootObj()) {
        rootObj()->setVisible(false);
    }
}

} // namespace vess::ui::stage3Doverlays::worldobjects

/*
 * Places a marker symbol over a building and puts a theme icon in it when the active tier-4
 * kingdom concerns that building. Each quest info event runs onT4Update, which records the
 * locations of the theme's scenes by building key and then shows or hides the icon. renderObject
 * looks in that same map when the symbol arrives later than the news. Icon loads are numbered, so
 * hiding, disposing or a newer load cancels the effect of an older one.
 */
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DSceneLocationOverlay.h"

#include "assets/data/AssetObject.h"
#include "backend/VO/LocationVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/seams/IStructureEntity.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/ui/stage3Doverlays/worldobjects/OverlayPictures.h"

namespace vess::ui::stage3Doverlays::worldobjects {

using vess::managers::T4KingdomManager;

Stage3DSceneLocationOverlay::Stage3DSceneLocationOverlay(ConstructionKey key,
                                                         entities::WorldObjectEntity* owner)
    : Stage3DBaseWorldObjectOverlay(key, owner) {
    requestSymbol(datatypes::VessAssetDescriptorEnum::SCENE_LOCATION_ASSET.symbol,
                  datatypes::VessAssetDescriptorEnum::SCENE_LOCATION_ASSET.path);
    // The handler captures this, so the subscription must not outlive the overlay; dispose drops
    // it first.
    infoUpdate_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        T4KingdomManager::T4_QUEST_INFO_UPDATE, [this](platform::Event&) {
            if (!isDisposed()) {
                onT4Update();
            }
        });
    // Buildings are made when their island is entered, long after the start's computation: the
    // locations known now count as heard, or no marker would carry the icon until the next redeem.
    if (T4KingdomManager::instance().isReady()) {
        onT4Update();
    }
}

// An owner that is no structure, or has no base type, gives an empty key. onT4Update stores no
// location under an empty key, so such an owner never matches one.
std::string Stage3DSceneLocationOverlay::buildingBaseKey() const {
    const auto* building = dynamic_cast<const backend::seams::IStructureEntity*>(owner());
    const auto base = building != nullptr ? building->structureBaseTypeVO() : nullptr;
    return base ? backend::VO::textOf(base->key) : std::string();
}

bool Stage3DSceneLocationOverlay::iconShown() const {
    return holder_ && holder_->visible();
}

void Stage3DSceneLocationOverlay::renderObject(
    const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) {
    Stage3DBaseWorldObjectOverlay::renderObject(rootRecord);
    if (isDisposed() || !rootObj()) {
        return;
    }
    rootObj()->setScaleX(MARKER_SCALE);
    rootObj()->setScaleY(MARKER_SCALE);
    rootObj()->setX(0);
    rootObj()->setY(0);
    // The pointer stays hidden until an icon has really been loaded into it, so no empty pointer
    // shows meanwhile.
    holder_ = getChildForName("t4Pointer", true, rootObj().get());
    if (holder_) {
        holder_->setVisible(false);
    }
    if (locations_.count(buildingBaseKey()) != 0) {
        loadIcon();
    }
}

void Stage3DSceneLocationOverlay::onT4Update() {
    activeT4Key_ = T4KingdomManager::instance().activeT4IslandKey();
    std::string lastBase;
    if (!activeT4Key_.empty()) {
        auto& scenes = vess::managers::hog::HogStaticDataManager::instance();
        if (const auto* themed = scenes.getSceneVOsByTheme(activeT4Key_)) {
            for (const auto& scene : *themed) {
                const auto location =
                    scene ? scenes.getLocationVO(backend::VO::textOf(scene->location)) : nullptr;
                // Overwritten for every scene, so after the loop it names the last scene's
                // building only. With scenes in A, B and then A, the map holds A and B while
                // lastBase is A; a last scene without a location leaves it empty.
                lastBase = location ? backend::VO::textOf(location->base_structure_key) : std::string();
                if (location && !lastBase.empty()) {
                    locations_[lastBase] = location;
                }
            }
        }
    }
    // Before the symbol is there only the map is filled; renderObject reads it when the symbol
    // comes.
    if (!rootObj()) {
        return;
    }
    if (!lastBase.empty() && lastBase == buildingBaseKey()) {
        loadIcon();
    } else {
        hideIcon();
    }
}

void Stage3DSceneLocationOverlay::loadIcon() {
    auto& manager = T4KingdomManager::instance();
    // Taking a new number makes any load still running stale, so only the latest request may set
    // the icon.
    const auto request = ++request_;
    std::weak_ptr<platform::gpu::DisplayObject> weak = shared_from_this();
    OverlayPictures::load(
        manager.themeURL(manager.activeT4IslandKey()),
        [weak, request](const std::shared_ptr<platform::gpu::Image>& image) {
            auto self = std::static_pointer_cast<Stage3DSceneLocationOverlay>(weak.lock());
            if (!self || self->isDisposed() || !self->holder_ || request != self->request_ || !image) {
                return;
            }
            auto* holder = dynamic_cast<platform::gpu::DisplayObjectContainer*>(self->holder_.get());
            if (holder == nullptr) {
                return;
            }
            // The old icon goes only now that its replacement is here, so it stays in view during
            // the load.
            if (self->iconImage_) {
                if (auto* parent = self->iconImage_->parent()) {
                    parent->removeChild(self->iconImage_.get());
                }
                self->iconImage_->dispose();
            }
            if (!self->iconSprite_) {
                self->iconSprite_ = std::make_shared<platform::gpu::Sprite>();
            }
            // Dividing by the holder's scale gives its width in its own coordinates, the ones its
            // children use. A holder measuring 50 at scale 0.5 is 100 wide inside; a scale of 0 is
            // read as 1 to avoid dividing by zero.
            const double holderWidth =
                self->holder_->width() / (self->holder_->scaleX() != 0 ? self->holder_->scaleX() : 1);
            const double w = image->width();
            if (w > 0) {
                // Inside a holder 100 wide, an icon 180 wide gets 0.9 * 100 / 180 = 0.5 on both
                // axes and keeps its proportions.
                const double s = ICON_WIDTH * holderWidth / w;
                image->setScaleX(s);
                image->setScaleY(s);
            }
            self->iconImage_ = image;
            self->iconSprite_->addChild(image);
            if (self->iconSprite_->parent() == holder) {
                holder->removeChild(self->iconSprite_.get());
            }
            self->iconSprite_->setX((holderWidth - self->iconSprite_->width()) / 2);
            holder->addChild(self->iconSprite_);
            self->holder_->setVisible(true);
        });
}

void Stage3DSceneLocationOverlay::hideIcon() {
    // Without the new number, a load begun before the hide would make the pointer visible again
    // when it ended.
    ++request_;
    if (holder_) {
        holder_->setVisible(false);
    }
}

void Stage3DSceneLocationOverlay::dispose() {
    if (isDisposed()) {
        return;
    }
    infoUpdate_ = {};
    ++request_;
    if (iconImage_) {
        iconImage_->dispose();
        iconImage_.reset();
    }
    iconSprite_.reset();
    holder_.reset();
    Stage3DBaseWorldObjectOverlay::dispose();
}

} // namespace vess::ui::stage3Doverlays::worldobjects

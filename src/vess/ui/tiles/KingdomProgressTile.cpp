/*
 * Shows one kingdom's progress figures, bar and picture, with a lock on top when the kingdom is
 * locked. render keeps the record that createUI later reads, and createUI fills the art and starts
 * loading the picture. onPictureSettled finishes the tile once that load ends either way, or at
 * once when the art has no place for a picture. A missing piece of art is logged and the tile
 * carries on with what remains, unless the main clip itself is absent.
 */
#include "vess/ui/tiles/KingdomProgressTile.h"

#include <algorithm>
#include <cmath>

#include "platform/core/DebugOutput.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/components/ProgressBarComponent.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::ui {

namespace {

using datatypes::VessAssetDescriptorEnum;

void logMissing(const char* what) {
    platform::DebugOutput::write(platform::TraceLevel::Warning,
                                 std::string("KingdomProgressTile: the art has no \"") + what + "\"");
}

// Cuts the fraction instead of rounding, so 99.9 reads "99%" and 100% appears only when it is
// reached.
std::string percent(double value) {
    return platform::amf::Value(std::trunc(value)).asString() + "%";
}

// With fit, the text is shrunk to the width the field had before the new text went in; reading the
// width later could measure the text itself.
void setText(platform::MovieClip& art, const char* name, const std::string& text, bool fit = false) {
    auto field = GameText::createFromChild(&art, name);
    if (!field) {
        logMissing(name);
        return;
    }
    const double width = field->width();
    field->setText(text);
    if (fit) {
        GameText::shrinkTextSizeToWidth(*field, width);
    }
}

} // namespace

KingdomProgressTile::KingdomProgressTile(ConstructionKey key) : UITile(key) {}

void KingdomProgressTile::render(const datatypes::KingdomProgressData& data) {
    // The record is stored before the base renders, because createUI stops early without it. The
    // base receives only the kingdom's key as its data.
    record_ = data;
    UITile::render(platform::amf::Value(data.kingdomKey));
}

void KingdomProgressTile::addAssetsRequired() {
    UITile::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::kingdomTile());
    addAssetToDownload(VessAssetDescriptorEnum::tile_lockOverlay());
}

void KingdomProgressTile::createUI() {
    UITile::createUI();
    // 1.
    art_ = getClipAsset(VessAssetDescriptorEnum::kingdomTile(), nullptr, false);
    auto lock = getClipAsset(VessAssetDescriptorEnum::tile_lockOverlay(), nullptr, false);
    if (!art_ || !record_) {
        if (!art_) {
            logMissing("KingdomTile");
        }
        return;
    }
    art_->gotoAndStop(1);
    if (lock) {
        // The two parts are taken out of their clip and held as members, since they are placed
        // only after the picture settles, when the local clip is gone.
        lockOverlay_ = lock->getChildByName("crafting_lock_overlay");
        lockIcon_ = lock->getChildByName("crafting_lock");
    }
    const auto& data = *record_;
    // 2.
    setText(*art_, "kingdom_name", data.kingdomName, true);
    setText(
        *art_, "kingdom_progress_txt",
        r51core::managers::I18nManager::instance().getTextByKeyAndGroup("KINGDOM_PROGRESS", "davave_house"));
    // 3. The bar, full at most.
    if (auto fill = art_->getChildByName("progress_bar")) {
        bar_ = r51core::assets::WaitingForAssetsSprite::create<ProgressBarScaleComponent>(fill, false);
        // The clamp limits only the bar: a progress of 120 fills it to 100, while the text below
        // is made from the unclamped value.
        bar_->setProgress(std::clamp(data.kingdomProgressPercent, 0.0, 100.0), 100);
    } else {
        logMissing("progress_bar");
    }
    setText(*art_, "tf_progressbar", percent(data.kingdomProgressPercent));
    // 4.
    setText(*art_, "tf_quest", percent(data.questProgress));
    setText(*art_, "tf_mastery", data.masteryProgress);
    setText(*art_, "tf_upgrades", data.upgradeProgress);
    setText(*art_, "tf_characters", data.characterPrgress);
    // 5.
    addChild(art_);
    // Measured before the picture is loaded into the art, so the picture's size cannot change the
    // tile's.
    tileWidth_ = art_->width() / scaleFactor;
    tileHeight_ = art_->height() / scaleFactor;
    auto holder =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art_->getChildByName("kingdom_image"));
    if (!holder) {
        logMissing("kingdom_image");
        onPictureSettled();
        return;
    }
    // Size in the holder's own units: 200 wide at scale 0.5 gives 400. The lower bound keeps a
    // zero scale from dividing by zero.
    const double w = holder->width() / std::max(holder->scaleX(), 1e-9);
    const double h = holder->height() / std::max(holder->scaleY(), 1e-9);
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // Shared by the success and the failure callback, so a locked kingdom gets its lock even if
    // its picture cannot be loaded. The weak reference and the disposed check make a late answer
    // harmless.
    auto settle = [this, weak] {
        if (auto self = weak.lock(); self && !isDisposed()) {
            onPictureSettled();
        }
    };
    picture_ = managers::util::LoadImageUtil::loadImage(
        data.kingdomImageUrl, nullptr, holder, w, h,
        [settle](const std::shared_ptr<platform::Bitmap>&) { settle(); }, settle,
        r51core::ui::Layout::NO_BORDER);
}

void KingdomProgressTile::onPictureSettled() {
    // 6. The lock waits for the picture, so that it lies above it.
    if (settled_ || !record_) {
        return;
    }
    settled_ = true;
    if (!record_->locked || !art_) {
        return;
    }
    if (lockOverlay_) {
        // The overlay is a sibling of the art in the tile, so it takes the art's raw width and
        // height, not the tile size divided by scaleFactor.
        lockOverlay_->setX(0);
        lockOverlay_->setY(0);
        lockOverlay_->setWidth(art_->width());
        lockOverlay_->setHeight(art_->height());
        lockOverlay_->setAlpha(LOCK_ALPHA);
        addChild(lockOverlay_);
    } else {
        logMissing("crafting_lock_overlay");
    }
    if (lockIcon_) {
        // Centred on the art: an icon 40 wide on art 200 wide lands at x 80. It is added after the
        // overlay and so lies above it.
        lockIcon_->setX((art_->width() - lockIcon_->width()) / 2);
        lockIcon_->setY((art_->height() - lockIcon_->height()) / 2);
        addChild(lockIcon_);
    } else {
        logMissing("crafting_lock");
    }
}

void KingdomProgressTile::dispose() {
    if (isDisposed()) {
        return;
    }
    UITile::dispose();
    // The bar wraps a child of the art, so it is disposed before the tile lets go of the art.
    if (bar_) {
        bar_->dispose();
        bar_.reset();
    }
    record_.reset();
    art_.reset();
    lockOverlay_.reset();
    lockIcon_.reset();
    picture_.reset();
}

} // namespace vess::ui

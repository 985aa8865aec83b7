/*
 * Takes named parts out of the art clip and lays them directly on the tile; the clip itself is
 * never added. render keeps the banner and starts the base, then createUI loads the picture into
 * the holder, writes the texts, shifts the parts so that the holder's corner is the origin, and
 * installs one click listener. That listener hands the kept banner to NewspaperManager.
 */
#include "vess/ui/tiles/NewspaperLeftBannerTile.h"

#include <algorithm>

#include "backend/VO/NewspaperVO.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/NewspaperManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::ui {

namespace {

void logMissing(const char* what) {
    platform::DebugOutput::write(platform::TraceLevel::Warning,
                                 std::string("NewspaperLeftBannerTile: the art has no \"") + what + "\"");
}

std::string newspaperText(const std::string& key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "newspaper");
}

} // namespace

// A banner passed here is only stored; render replaces it.
NewspaperLeftBannerTile::NewspaperLeftBannerTile(ConstructionKey key, Banner banner)
    : UITile(key), banner_(std::move(banner)) {}

void NewspaperLeftBannerTile::render(const Banner& banner) {
    // Kept before the base call because createUI reads banner_. A null banner is accepted: the
    // base gets an empty string, and createUI leaves out the picture and title.
    banner_ = banner;
    UITile::render(platform::amf::Value(banner ? backend::VO::textOf(banner->image_url) : std::string()));
}

void NewspaperLeftBannerTile::addAssetsRequired() {
    UITile::addAssetsRequired();
    addAssetToDownload(datatypes::VessAssetDescriptorEnum::newspaperTopLeft());
}

void NewspaperLeftBannerTile::createUI() {
    art_ = getClipAsset(datatypes::VessAssetDescriptorEnum::newspaperTopLeft(), nullptr, false);
    // Without the art no click listener is installed either, so the tile stays empty and does not
    // follow the link.
    if (!art_) {
        logMissing("top_left");
        UITile::createUI();
        return;
    }
    art_->gotoAndStop(1);
    // 1.
    holder_ = art_->getChildByName("top_left_corner");
    goButton_ = art_->getChildByName("go_button_top_left");
    auto titleArt = art_->getChildByName("title_top_left");
    // 2. The go button's label; its parts take no pointer input, the tile takes the taps.
    if (auto button = std::dynamic_pointer_cast<platform::Sprite>(goButton_)) {
        auto label =
            VessButton::convertToButton(button, "tf_go_button_top_right", newspaperText("GO_NOW"), true);
        if (label) {
            GameText::shrinkTextSizeToWidth(*label, label->width());
        }
        button->setMouseChildren(false);
    } else {
        logMissing("go_button_top_left");
    }
    // 3. The picture covers the holder.
    auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder_);
    if (holder && banner_) {
        // The picture lies inside the holder, so its target size is the holder's with the scale
        // divided out: 300 wide at scaleX 1.5 asks for 200. The lower bound keeps a scale of 0
        // from dividing by zero.
        const double w = holder->width() / std::max(holder->scaleX(), 1e-9);
        const double h = holder->height() / std::max(holder->scaleY(), 1e-9);
        picture_ = managers::util::LoadImageUtil::loadImage(
            PICTURE_FOLDER + backend::VO::textOf(banner_->image_url) + ".jxr", nullptr, holder, w, h, nullptr,
            nullptr, r51core::ui::Layout::NO_BORDER);
    } else if (!holder) {
        // Reached only when the holder is missing; a null banner skips the picture without a
        // warning.
        logMissing("top_left_corner");
    }
    // 5. The title.
    if (banner_) {
        title_ = GameText::createFromChild(art_.get(), "title_top_left");
        if (title_) {
            // Read before the text changes, so the title shrinks to the width the field had in the
            // art.
            const double width = title_->width();
            // text_title is a key into the "newspaper" texts, not the wording itself.
            title_->setText(newspaperText(backend::VO::textOf(banner_->text_title)));
            GameText::shrinkTextSizeToWidth(*title_, width);
        } else {
            logMissing("title_top_left");
        }
    }
    static_cast<void>(titleArt);
    // 6. The holder's corner is the tile's origin.
    const double dx = holder_ ? holder_->x() : 0;
    const double dy = holder_ ? holder_->y() : 0;
    // The list order is the stacking order: holder with its picture at the bottom, then the
    // button, then the title. Null entries are skipped.
    for (const auto& part : std::vector<std::shared_ptr<platform::DisplayObject>>{
             holder_, goButton_,
             title_ ? std::static_pointer_cast<platform::DisplayObject>(title_) : nullptr}) {
        if (part) {
            part->setX(part->x() - dx);
            part->setY(part->y() - dy);
            addChild(part);
        }
    }
    if (holder_) {
        // The holder alone sets the size, so a button or title reaching past it does not count.
        tileWidth_ = holder_->width() / scaleFactor;
        tileHeight_ = holder_->height() / scaleFactor;
    }
    // 4. Every tap on the tile follows the link.
    setMouseChildren(false);
    // The callback captures a bare this, so tap_ must not outlive the tile; dispose clears it
    // first.
    tap_ =
        addEventListener(platform::MouseEvent::CLICK, [this](platform::Event& e) { onGoButtonClicked(e); });
    UITile::createUI();
}

void NewspaperLeftBannerTile::onGoButtonClicked(platform::Event&) {
    // Without a banner a tap does nothing.
    if (banner_) {
        managers::NewspaperManager::instance().handleShowMeClick(*banner_);
    }
}

void NewspaperLeftBannerTile::dispose() {
    if (isDisposed()) {
        return;
    }
    tap_ = {};
    UITile::dispose();
    banner_.reset();
    art_.reset();
    holder_.reset();
    goButton_.reset();
    title_.reset();
    picture_.reset();
}

} // namespace vess::ui

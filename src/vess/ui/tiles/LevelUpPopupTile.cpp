/*
 * Builds one reward tile in a single pass: render stores the item and hands its key to the base,
 * and createUI reads the stored item back to fill the art's title, number and picture. The spinner
 * goes onto the holder before the picture load starts, and either the load's callbacks or dispose
 * takes it off. Named children the art lacks are logged and skipped, so the base's createUI still
 * runs at the end.
 */
#include "vess/ui/tiles/LevelUpPopupTile.h"

#include "backend/VO/MaterialTypeVO.h"
#include "platform/amf/Value.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"

namespace vess::ui {

namespace {
// The lambda runs as part of static initialisation, which puts the class in the registry without
// any explicit call; the bool only gives it something to initialise.
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<LevelUpPopupTile>(LevelUpPopupTile::QUALIFIED_NAME, {});
    return true;
}();

using datatypes::VessAssetDescriptorEnum;

// The $...$ parts are passed on unresolved; imagePathOf only appends the key and the extension.
constexpr const char* MATERIALS_FOLDER = "$CATALOG$/img/materials/$UISCALE$/";

void logMissing(const char* what) {
    r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "[object LevelUpPopupTile]",
                               std::string("the tile art has no \"") + what + "\"", "createUI");
}
} // namespace

LevelUpPopupTile::LevelUpPopupTile(ConstructionKey key) : UITile(key) {}

std::string LevelUpPopupTile::amountText(double amount) {
    // Value does the number formatting because std::to_string would print a double 5 as 5.000000.
    // Zero and negative amounts both give an empty text.
    return amount > 0 ? "+" + platform::amf::Value(amount).asString() : std::string();
}

std::string LevelUpPopupTile::imagePathOf(const std::string& itemKey,
                                          const backend::VO::MaterialTypeVO* material) {
    // A null material is a normal case: the key "wood" then gives the folder followed by
    // "wood.jxr".
    if (material) {
        return material->imagePath();
    }
    return MATERIALS_FOLDER + itemKey + ".jxr";
}

void LevelUpPopupTile::render(const util::common::ItemAmount& item) {
    // Stored before the base call, since createUI reads item_ and may run within that call if the
    // art is already there.
    item_ = item;
    // The base builds the tile once data and art are both there; the item is the data.
    UITile::render(platform::amf::Value(item.itemKey));
}

void LevelUpPopupTile::addAssetsRequired() {
    UITile::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::levelupRewardTile());
}

void LevelUpPopupTile::createUI() {
    art_ = getClipAsset(VessAssetDescriptorEnum::levelupRewardTile(), nullptr, false);
    // A render through one of the base's overloads leaves item_ empty, so it is checked as well as
    // the art. Only missing art is logged.
    if (!art_ || !item_) {
        if (!art_) {
            logMissing("levelupRewardTile");
        }
        UITile::createUI();
        return;
    }
    art_->gotoAndStop(1);
    addChild(art_);
    // Measured before the spinner and picture join the art, so neither counts. Art 200 wide at a
    // scaleFactor of 2 gives a tileWidth_ of 100.
    tileWidth_ = art_->width() / scaleFactor;
    tileHeight_ = art_->height() / scaleFactor;

    const auto material = managers::MaterialManager::instance().getMaterialTypeVOByKey(item_->itemKey);
    // A child of that name that is not a container also ends up null here and is logged as
    // missing.
    auto holder =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art_->getChildByName("iconHolder"));
    if (holder) {
        spinner_ = overlays::WorldLoadingScreen::showSimpleLoaderOn(*holder, 0.5);
    } else {
        logMissing("iconHolder");
    }

    // 2. The title, fitted to its field by its size.
    const std::string title = material
                                  ? material->text_title()
                                  : r51core::managers::I18nManager::instance().getGenericText(item_->itemKey);
    title_ = GameText::createFromChild(art_.get(), "title_tf");
    if (title_) {
        // The box is taken before the new text goes in, so the title is fitted to the field as the
        // art laid it out and not to its own grown bounds.
        const auto box = title_->getBounds(title_->parent());
        // The format is set twice on purpose: as the default for text set afterwards, then on the
        // characters already in the field.
        auto format = title_->defaultTextFormat();
        format.align = "center";
        title_->setDefaultTextFormat(format);
        title_->setText(title);
        title_->setTextFormat(format);
        (void)GameText::shrinkHeightToRect(title_.get(), box, r51core::ui::Align::CENTER_Y);
    } else {
        logMissing("title_tf");
    }

    // 3. The number; none for the refill.
    number_ = GameText::createFromChild(art_.get(), "num_tf", amountText(item_->amount));
    if (!number_) {
        logMissing("num_tf");
    }

    // 4. The picture, across the holder's width; the spinner goes whichever way the load ends.
    if (holder) {
        // width() includes the holder's own scale, while the picture lies inside it, so the scale
        // is divided out: 60 wide at scaleX 0.5 is 120 inside. A scale of 0 counts as 1 to avoid
        // dividing by zero.
        const double sx = holder->scaleX() != 0 ? holder->scaleX() : 1;
        // The load can outlive the tile. Locking the weak pointer first shows that the captured
        // this is still alive and keeps it so during the call.
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        auto done = [this, weak] {
            if (auto self = weak.lock()) {
                removeSpinner();
            }
        };
        picture_ = managers::util::LoadImageUtil::loadImage(
            imagePathOf(item_->itemKey, material.get()), nullptr, holder, holder->width() / sx, 0,
            [done](const std::shared_ptr<platform::Bitmap>&) { done(); }, done,
            managers::util::LoadImageUtil::WIDTH_ASPECT);
    }
    UITile::createUI();
}

void LevelUpPopupTile::removeSpinner() {
    // Called from both load endings and from dispose; the reset turns a second call into a no-op.
    if (spinner_) {
        overlays::WorldLoadingScreen::removeLoader(spinner_);
        spinner_.reset();
    }
}

void LevelUpPopupTile::dispose() {
    if (isDisposed()) {
        return;
    }
    removeSpinner();
    UITile::dispose();
    art_.reset();
    title_.reset();
    number_.reset();
    picture_.reset();
}

} // namespace vess::ui

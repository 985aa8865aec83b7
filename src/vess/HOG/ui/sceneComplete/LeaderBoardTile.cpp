/*
 * Fills one board row from the tile's data: background, name, score, rank and photo. createUI()
 * does this in one pass apart from the photo, which arrives later through a callback and is added
 * to its holder then. The text getters read back from the built fields, so they give what the row
 * shows, and an empty string where a field is missing. photoLoad_ keeps the photo's load running
 * and has to live as long as the photo is wanted.
 */
#include "vess/HOG/ui/sceneComplete/LeaderBoardTile.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "r51core/managers/I18nManager.h"
#include "vess/HOG/ui/sceneComplete/ResultImages.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace vess::HOG::ui::sceneComplete {

namespace {

using datatypes::VessAssetDescriptorEnum;

// Gives null for a null parent, a missing child or a child of another type, so lookups can be
// chained and a background without a certain field leaves that text out.
std::shared_ptr<platform::TextField> field(const platform::DisplayObjectContainer* parent, const char* name) {
    return parent ? std::dynamic_pointer_cast<platform::TextField>(parent->getChildByName(name)) : nullptr;
}

std::shared_ptr<platform::DisplayObjectContainer> container(const platform::DisplayObjectContainer* parent,
                                                            const char* name) {
    return parent ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(parent->getChildByName(name))
                  : nullptr;
}

} // namespace

LeaderBoardTile::LeaderBoardTile(ConstructionKey key) : UITile(key) {}

void LeaderBoardTile::addAssetsRequired() {
    UITile::addAssetsRequired();
    // Both backgrounds and the three badges are requested for every row, as the rank is not read
    // until createUI().
    for (const auto& ad : {VessAssetDescriptorEnum::highScoreTile1(),
                           VessAssetDescriptorEnum::highScoreTile2(), VessAssetDescriptorEnum::goldIcon(),
                           VessAssetDescriptorEnum::silverIcon(), VessAssetDescriptorEnum::bronzeIcon()}) {
        addAssetToDownload(ad);
    }
}

void LeaderBoardTile::createUI() {
    const auto& d = data();
    const platform::amf::Value user = d.isObject() ? d.get("userVO") : platform::amf::Value();
    if (!user.isObject()) {
        // The base's createUI() is called on each way out, also when the row stays empty.
        UITile::createUI();
        return;
    }
    rank_ = static_cast<int>(d.get("count").asNumber());
    const double score = d.get("score").asNumber();
    // Converting a negative number or NaN to unsigned is undefined, and both fail this test and
    // become 0. Fractions are cut off: 1250.9 shows as 1250.
    score_ = score > 0 ? static_cast<std::uint32_t>(score) : 0;
    std::string name = user.get("name").isString() ? user.get("name").asString() : std::string();
    // A missing, non-text or empty name is shown as the localised "ME".
    if (name.empty()) {
        name = r51core::managers::I18nManager::instance().getTextByKeyAndGroup("ME", "generic");
    }
    const std::string picture =
        user.get("picture").isString() ? user.get("picture").asString() : std::string();
    // Comparing with 0 rather than 1 also holds for negative numbers, where -3 % 2 is -1.
    oddBackground_ = rank_ % 2 != 0;
    background_ = getSpriteAsset(oddBackground_ ? VessAssetDescriptorEnum::highScoreTile1()
                                                : VessAssetDescriptorEnum::highScoreTile2(),
                                 nullptr, false);
    if (!background_) {
        showAssetFailurePopup();
        UITile::createUI();
        return;
    }
    addChild(background_);
    tileWidth_ = background_->width() / scaleFactor;
    tileHeight_ = background_->height() / scaleFactor;
    if (auto tf = field(background_.get(), "btn_text1")) {
        tf->setText(name);
    }
    if (auto tf = field(background_.get(), "btn_text2")) {
        tf->setText(std::to_string(score_));
    }
    auto rankHolder = background_->getChildByName("rankHolder");
    // Ranks 1 to 3 swap the number holder for a badge. Other values, 0 included, write the number
    // into the holder's "rank" field.
    if (rank_ >= 1 && rank_ <= 3) {
        const auto& ad = rank_ == 1   ? VessAssetDescriptorEnum::goldIcon()
                         : rank_ == 2 ? VessAssetDescriptorEnum::silverIcon()
                                      : VessAssetDescriptorEnum::bronzeIcon();
        badge_ = getSpriteAsset(ad, nullptr, false);
        if (badge_) {
            if (rank_ == 2 || !rankHolder) {
                // Silver stands at the row's left, centred from top to bottom.
                badge_->setX(0);
                badge_->setY((background_->height() - badge_->height()) / 2);
            } else {
                // Gold and bronze take over the position of the holder they replace.
                badge_->setX(rankHolder->x());
                badge_->setY(rankHolder->y());
            }
            background_->addChild(badge_);
        }
        if (rankHolder) {
            rankHolder->setVisible(false);
        }
    } else if (auto holder = container(background_.get(), "rankHolder")) {
        if (auto tf = field(holder.get(), "rank")) {
            tf->setText(std::to_string(rank_));
        }
    }
    if (!picture.empty()) {
        if (auto photoHolder = container(background_.get(), "photo")) {
            // The photo becomes a child of this holder and is scaled with it, so the size to fit
            // is the holder's inner one: 60 wide at scale 0.5 is 120 inside, which shows as 60
            // again. The lower bound avoids dividing by a scale of zero.
            const double w = photoHolder->width() / std::max(0.0001, photoHolder->scaleX());
            const double h = photoHolder->height() / std::max(0.0001, photoHolder->scaleY());
            std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
            std::weak_ptr<platform::DisplayObjectContainer> holder = photoHolder;
            // The returned token must be kept, because letting go of it ends the load. The
            // callback also holds the photo holder weakly, and adds nothing once the tile is
            // disposed or the holder is gone.
            photoLoad_ = ResultImages::loadPhoto(
                picture, w, h, [this, weak, holder](std::shared_ptr<platform::Bitmap> bitmap, bool failed) {
                    auto self = weak.lock();
                    auto target = holder.lock();
                    if (!self || isDisposed() || !target) {
                        return;
                    }
                    photo_ = std::move(bitmap);
                    photoFailed_ = failed;
                    target->addChild(photo_);
                });
        }
    }
    // Centred across the row.
    background_->setX((tileWidth() - background_->width()) / 2);
    UITile::createUI();
}

std::string LeaderBoardTile::nameText() const {
    auto tf = field(background_.get(), "btn_text1");
    return tf ? tf->text() : std::string();
}

std::string LeaderBoardTile::scoreText() const {
    auto tf = field(background_.get(), "btn_text2");
    return tf ? tf->text() : std::string();
}

std::string LeaderBoardTile::rankText() const {
    auto holder = container(background_.get(), "rankHolder");
    auto tf = field(holder.get(), "rank");
    // For the badge ranks the holder is hidden, so the result is empty even if its field still has
    // text. A missing holder gives a null tf, which ends the test before holder is used.
    return tf && holder->visible() ? tf->text() : std::string();
}

void LeaderBoardTile::dispose() {
    // Dropped first, so that a running photo load is cancelled before the tile is taken apart.
    photoLoad_.reset();
    UITile::dispose();
    background_.reset();
    badge_.reset();
    photo_.reset();
}

} // namespace vess::HOG::ui::sceneComplete

/*
 * Builds one reward day in layers: the title and name go onto the background, while the picture,
 * tick and highlight are stacked on the tile itself as loads end. The picture and highlight load
 * independently, and two flags let whichever finishes last put the highlight on top. A click on
 * today's uncollected reward sends one request; its success updates UserState, then the tile's
 * look, then NewspaperManager. Load and reply callbacks check that the tile is alive and not
 * disposed before touching it.
 */
#include "vess/ui/tiles/NewspaperRewardBannerTile.h"

#include <algorithm>

#include "backend/ServiceEnum.h"
#include "backend/VO/DailyRewardVO.h"
#include "backend/VessDataManager.h"
#include "platform/core/DebugOutput.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/UserState.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/NewspaperCommand.h"
#include "vess/managers/NewspaperManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::ui {

namespace {

using datatypes::VessAssetDescriptorEnum;

// Applies only after a successful collection; until then the opacity is the record's tile_alpha.
constexpr double COLLECTED_ALPHA = 0.6;

void logMissing(const char* what) {
    platform::DebugOutput::write(platform::TraceLevel::Warning,
                                 std::string("NewspaperRewardBannerTile: the art has no \"") + what + "\"");
}

// Moves a child of the tile art onto the background, where it stood on the art.
void moveOnto(const std::shared_ptr<platform::DisplayObject>& child, platform::MovieClip& background) {
    // addChild takes the child off the art but leaves its x and y unchanged, so the place matches
    // only while art and background share an origin.
    if (child) {
        background.addChild(child);
    }
}

} // namespace

NewspaperRewardBannerTile::NewspaperRewardBannerTile(ConstructionKey key) : UITile(key) {}

std::string NewspaperRewardBannerTile::rewardName(const backend::VO::DailyRewardVO& reward) {
    // Without a material record the name is the generic text for reward_key. A quantity of 3 turns
    // "Wood" into "Wood x3"; 1 or less adds nothing.
    std::string name = reward.materialTypeVO ? reward.materialTypeVO->text_title()
                                             : r51core::managers::I18nManager::instance().getGenericText(
                                                   backend::VO::textOf(reward.reward_key));
    if (reward.reward_quantity > 1) {
        name += " x" + std::to_string(reward.reward_quantity);
    }
    return name;
}

void NewspaperRewardBannerTile::render(const Reward& reward) {
    reward_ = reward;
    // A null reward passes 0, the same number as today's reward, so createUI tests reward_ itself
    // and not this value.
    UITile::render(platform::amf::Value(reward ? static_cast<double>(reward->reward_days) : 0.0));
}

void NewspaperRewardBannerTile::addAssetsRequired() {
    UITile::addAssetsRequired();
    // Both backgrounds are requested because the choice between them is made only in createUI,
    // from the redeemed state at that moment.
    addAssetToDownload(VessAssetDescriptorEnum::newspaperRewardTile());
    addAssetToDownload(VessAssetDescriptorEnum::newspaperRewardCollect());
    addAssetToDownload(VessAssetDescriptorEnum::newspaperRewardCollected());
}

bool NewspaperRewardBannerTile::isTodayUncollected() const {
    // reward_days is relative to today: 0 is today, below 0 a past day, above 0 a coming one.
    // UserState is read on each call, so the answer turns false as soon as the bonus is redeemed.
    return reward_ && reward_->reward_days == 0 && !UserState::instance().isDailyBonusRedeemed();
}

void NewspaperRewardBannerTile::createUI() {
    art_ = getClipAsset(VessAssetDescriptorEnum::newspaperRewardTile(), nullptr, false);
    // 1. Today's uncollected reward stands out on its own background.
    const bool today = isTodayUncollected();
    // Mind the names: today's uncollected reward takes newspaperRewardCollected, all other cases
    // newspaperRewardCollect. The choice is made once per build; collecting later does not swap
    // the background.
    background_ = getClipAsset(today ? VessAssetDescriptorEnum::newspaperRewardCollected()
                                     : VessAssetDescriptorEnum::newspaperRewardCollect(),
                               nullptr, false);
    if (background_) {
        // Named by its export, so that a script or a reader tells today's reward from the others.
        background_->setName(today ? "collectedBG" : "collectBG");
    }
    // Missing art or background is logged, a missing reward is not. The base's createUI still runs
    // in each case.
    if (!art_ || !background_ || !reward_) {
        if (!art_) {
            logMissing("rewardTile");
        }
        if (!background_) {
            logMissing("collectBG");
        }
        UITile::createUI();
        return;
    }
    art_->gotoAndStop(1);
    background_->gotoAndStop(1);
    // A material with an empty image_path counts as having no picture, which decides both the
    // placeholder below and whether a load starts.
    const bool hasPicture =
        reward_->materialTypeVO && !backend::VO::textOf(reward_->materialTypeVO->image_path).empty();
    // 2.
    title_ = GameText::createFromChild(art_.get(), "tf_title", backend::VO::textOf(reward_->reward_title));
    if (title_) {
        moveOnto(title_, *background_);
    } else {
        logMissing("tf_title");
    }
    placeholder_ = art_->getChildByName("item_image");
    // With a picture to load, the placeholder stays on the art, which is never added to the tile,
    // so it does not show even if the load fails.
    if (!hasPicture) {
        moveOnto(placeholder_, *background_);
    }
    name_ = GameText::createFromChild(art_.get(), "tf_value");
    // Not moved to the background like the texts: onPictureSettled adds it to the tile, above the
    // picture.
    tick_ = art_->getChildByName("tick_tile");
    // 3.
    if (tick_) {
        const bool redeemed = UserState::instance().isDailyBonusRedeemed();
        // Day -1 is ticked, day 0 only once redeemed, day 1 not at all.
        tick_->setVisible(reward_->reward_days < 0 || (reward_->reward_days == 0 && redeemed));
    } else {
        logMissing("tick_tile");
    }
    // 4. The name, fitted and centred on the background.
    if (name_) {
        moveOnto(name_, *background_);
        // The field's width is read before the new text, as the limit to shrink to; the centring
        // below then uses the width after shrinking. Inside a background 200 wide, a name 80 wide
        // lands at x = 60.
        const double width = name_->width();
        name_->setText(rewardName(*reward_));
        GameText::shrinkTextSizeToWidth(*name_, width);
        const double bgWidth = background_->width() / std::max(background_->scaleX(), 1e-9);
        name_->setX((bgWidth - name_->width()) / 2);
    } else {
        logMissing("tf_value");
    }
    // 5.
    addChild(background_);
    setAlpha(reward_->tile_alpha);
    // Taken from the background alone, so the picture, tick and highlight do not affect the tile's
    // size.
    tileWidth_ = background_->width() / scaleFactor;
    tileHeight_ = background_->height() / scaleFactor;
    // 6. The reward picture, then the tick above it (and the highlight, when it came first).
    if (hasPicture) {
        // Being alive is not enough for the callbacks: a disposed tile may still be held
        // elsewhere, so they check isDisposed() too.
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        picture_ = managers::util::LoadImageUtil::loadImage(
            reward_->materialTypeVO->imagePath(), nullptr, nullptr, 0, 0,
            [this, weak](const std::shared_ptr<platform::Bitmap>&) {
                if (auto self = weak.lock(); self && !isDisposed()) {
                    onPictureArrived();
                }
            },
            [this, weak] {
                // A failed picture still gets its tick and highlight, as a material without one does.
                if (auto self = weak.lock(); self && !isDisposed()) {
                    // Dropped so that picture() does not hand out a bitmap that failed to load.
                    picture_.reset();
                    onPictureSettled();
                }
            },
            managers::util::LoadImageUtil::NO_SCALE);
    } else {
        // Nothing to wait for, so the tick goes on at once and the highlight need not wait for a
        // picture.
        onPictureSettled();
    }
    // 7.
    if (reward_->showBorder) {
        updateBorder();
    }
    UITile::createUI();
}

void NewspaperRewardBannerTile::onPictureArrived() {
    if (!picture_ || !background_) {
        return;
    }
    // The box is in the background's coordinates but the picture goes on the tile, so the
    // background's position is added: background x 10 and box x 20 give 30. Width and height are
    // set separately, which fills the box without keeping the picture's proportions. Without an
    // "iconHolder" the picture keeps its own place and size.
    if (auto icon = background_->getChildByName("iconHolder")) {
        const auto box = icon->getBounds(background_.get());
        picture_->setX(background_->x() + box.x);
        picture_->setY(background_->y() + box.y);
        picture_->setWidth(box.width);
        picture_->setHeight(box.height);
    }
    // Must come before onPictureSettled, whose addChild calls put the tick and highlight above
    // what is already there.
    addChild(picture_);
    onPictureSettled();
}

void NewspaperRewardBannerTile::onPictureSettled() {
    if (tick_) {
        addChild(tick_);
    }
    pictureOnTile_ = true;
    // A highlight still loading is left to onHighlightArrived, which sees pictureOnTile_ set. The
    // parent check avoids adding it twice.
    if (highlightLoaded_ && highlight_ && highlight_->parent() != this) {
        addChild(highlight_);
    }
}

void NewspaperRewardBannerTile::updateBorder() {
    // The highlight takes its place and size from the background, so a call before the tile is
    // built does nothing. One that is already requested is not loaded again.
    if (!background_ || highlight_) {
        return;
    }
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    // There is no failure callback: if this load fails, highlightLoaded_ stays false and the tile
    // goes without a highlight.
    highlight_ = managers::util::LoadImageUtil::loadImage(
        HIGHLIGHT_URL, nullptr, nullptr, 0, 0,
        [this, weak](const std::shared_ptr<platform::Bitmap>&) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                onHighlightArrived();
            }
        },
        nullptr, managers::util::LoadImageUtil::NO_SCALE);
}

void NewspaperRewardBannerTile::onHighlightArrived() {
    if (!highlight_ || !background_) {
        return;
    }
    // Set even if the picture is still pending, since onPictureSettled then relies on it to add
    // the highlight.
    highlightLoaded_ = true;
    highlight_->setX(background_->x());
    highlight_->setY(background_->y());
    highlight_->setWidth(background_->width());
    // Shorter than the background by 7 units times scaleFactor: 300 high at a factor of 2 gives
    // 286. The clamp keeps a very low background from giving a negative height.
    highlight_->setHeight(std::max(0.0, background_->height() - 7 * scaleFactor));
    if (pictureOnTile_) {
        addChild(highlight_);
    }
}

void NewspaperRewardBannerTile::showTickImage() {
    if (tick_) {
        tick_->setVisible(true);
    }
}

void NewspaperRewardBannerTile::removeTileEventListener() {
    // Removes no listener: clicks still reach onMouseClick and the base's handler, but no longer
    // send a request. Nothing in this class turns it back on.
    listening_ = false;
}

void NewspaperRewardBannerTile::onMouseClick(platform::Event& event) {
    UITile::onMouseClick(event);
    // 1. Only today's uncollected reward; 2. one request at a time.
    if (!listening_ || !isTodayUncollected() || busy_) {
        return;
    }
    // Set before sending, because a sender may answer at once and clear the flag inside the call;
    // setting it afterwards would leave the tile busy for good.
    busy_ = true;
    platform::trace("Current day is " + std::to_string(reward_->reward_days));
    managers::NewspaperCommand::countRedeemCall();
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    r51core::backend::VO::ReplyCallback success = [this,
                                                   weak](const r51core::backend::VO::TransportVOPtr& reply) {
        if (auto self = weak.lock(); self && !isDisposed()) {
            _redeemSuccess(reply);
        }
    };
    r51core::backend::VO::ReplyCallback failure = [this,
                                                   weak](const r51core::backend::VO::TransportVOPtr& reply) {
        if (auto self = weak.lock(); self && !isDisposed()) {
            _redeemFailure(reply);
        }
    };
    // The sender is static, so one that has been set serves every tile of this class.
    if (redeemSender_) {
        redeemSender_(std::move(success), std::move(failure));
    } else {
        backend::VessDataManager::instance().send(backend::ServiceEnum::REDEEM_DAILY_BONUS,
                                                  std::move(success), std::move(failure));
    }
}

void NewspaperRewardBannerTile::_redeemSuccess(const r51core::backend::VO::TransportVOPtr&) {
    // Marked redeemed before busy_ is cleared, so a later tap fails isTodayUncollected() and sends
    // no second request.
    UserState::instance().dailyBonusRedeemed(true);
    updateClickedTiles();
    busy_ = false;
}

void NewspaperRewardBannerTile::_redeemFailure(const r51core::backend::VO::TransportVOPtr&) {
    // The reward stays uncollected and the look unchanged, so the next tap can send again.
    busy_ = false;
}

// Changes the look only. The redeemed state is set by _redeemSuccess, so calling this alone does
// not stop a tap from sending.
void NewspaperRewardBannerTile::updateClickedTiles() {
    showTickImage();
    if (title_) {
        title_->setText(r51core::managers::I18nManager::instance().getGenericText("COLLECTED"));
    }
    setAlpha(COLLECTED_ALPHA);
    managers::NewspaperManager::instance().updateNextRewardTile();
}

void NewspaperRewardBannerTile::dispose() {
    if (isDisposed()) {
        return;
    }
    // Loads and requests still under way are not cancelled here; their callbacks check the tile's
    // state and leave the cleared members alone.
    UITile::dispose();
    reward_.reset();
    art_.reset();
    background_.reset();
    tick_.reset();
    placeholder_.reset();
    title_.reset();
    name_.reset();
    picture_.reset();
    highlight_.reset();
}

} // namespace vess::ui

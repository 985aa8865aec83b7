/*
 * Shows one friend with name, level, picture and two help buttons, and carries out a help when a
 * button is pressed. render stores the friend's records, createUI later reads them to fill the
 * art, and the two press handlers send the request through the shared status helper. Each handler
 * switches its button off and clears the matching flag in the shared status record straight after
 * sending; a failed reply sets both back. Effects that matter beyond the row go through
 * HelpOutcome and happen even if the row has gone, while changes to the row itself are guarded by
 * alive_.
 */
#include "vess/messagecenter/ui/views/friends/help/FriendsHelpTile.h"

#include <utility>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/FriendStatusHelper.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/managers/util/PictureAddress.h"
#include "vess/messagecenter/ui/views/friends/help/HelpOutcome.h"
#include "vess/messagecenter/ui/views/friends/help/SocialDooberComponent.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/buttons/VessButtonState.h"
#include "vess/ui/utils/DisplayUtils.h"

namespace vess::messagecenter::friends::help {

namespace {

using datatypes::VessAssetDescriptorEnum;

// Returns the record inside the shared table, not a copy: writing to it changes what the tab reads
// at its next status update. Null when there is no helper, no table or no entry for this friend.
std::shared_ptr<managers::FriendHelpStatus> statusOf(std::int32_t userId) {
    const auto& helper = managers::UserSocialNetworksManager::instance().friendStatusHelper();
    if (!helper || !helper->friendHelpStatus()) {
        return nullptr;
    }
    const auto& table = *helper->friendHelpStatus();
    const auto it = table.find(userId);
    return it != table.end() ? it->second : nullptr;
}

// Accepts a null button, because the active state can be set before createUI has made the buttons.
void setButton(const std::shared_ptr<platform::Sprite>& button, bool on) {
    if (!button) {
        return;
    }
    if (on) {
        ui::VessButton::enableButton(button);
    } else {
        ui::VessButton::disableButton(button, ui::VessButtonState::DISABLE_DESATURATE);
    }
}

} // namespace

// The row itself takes no mouse input but its children do, so a press goes to the two buttons.
FriendsHelpTile::FriendsHelpTile(ConstructionKey key) : TileWithDivider(key) {
    setMouseEnabled(false);
    setMouseChildren(true);
}

FriendsHelpTile::~FriendsHelpTile() = default;

// Only stores the records. The name, level and picture are read from them in createUI and not
// refreshed here, so this has to be called before createUI runs.
void FriendsHelpTile::render(r51core::social::SocialUserVOPtr friendSocialData, Details friendUserData) {
    friendSocialData_ = std::move(friendSocialData);
    friendUserData_ = std::move(friendUserData);
    // Scripts and the tutorial tell rows apart by the friend's user id, as the ladder's tiles.
    if (friendUserData_) {
        // The user id wins over the social id: a friend with userId 42 gives a row named "42". The
        // social id is the fallback for a row without game details.
        setName(std::to_string(friendUserData_->userId));
    } else if (friendSocialData_) {
        setName(friendSocialData_->socialId);
    }
    // Carries the social id as the tile's data, or an empty text when there is no social record.
    setData(platform::amf::Value::string(friendSocialData_ ? friendSocialData_->socialId : std::string()));
}

std::int32_t FriendsHelpTile::userID() const {
    return friendUserData_ ? friendUserData_->userId : 0;
}

void FriendsHelpTile::addAssetsRequired() {
    TileWithDivider::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::friendHelpTile());
}

// Builds the row once its art is there: texts, then buttons, then the size, then the picture, and
// last the help status. Parts missing from the art are skipped; only missing art as a whole ends
// the method early.
void FriendsHelpTile::createUI() {
    TileWithDivider::createUI();
    art_ = getSpriteAsset(VessAssetDescriptorEnum::friendHelpTile(), nullptr, false);
    if (!art_) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "FriendsHelpTile",
                                   "no \"FriendHelpTile\" in the social art");
        showAssetFailurePopup();
        return;
    }
    // Index 0 puts the art below the children the tile already has, such as the divider.
    addChildAt(art_, 0);
    auto& texts = r51core::managers::I18nManager::instance();
    // Names come from other players: plain text only.
    nameField_ = ui::GameText::createFromChild(art_.get(), "name_tf", std::string());
    if (nameField_) {
        nameField_->setText(friendSocialData_ ? friendSocialData_->name : std::string());
    }
    levelField_ = ui::GameText::createFromChild(art_.get(), "level_tf", std::string());
    // The level reads 0 when the row has no game details.
    if (levelField_) {
        levelField_->setText(texts.getGenericText("level") +
                             std::to_string(friendUserData_ ? friendUserData_->level : 0));
    }
    std::weak_ptr<bool> alive = alive_;
    // Puts the alive check in front of a member function, since the button keeps a handler that
    // holds a raw this.
    const auto guarded = [this, alive](void (FriendsHelpTile::*action)()) {
        return [this, alive, action](platform::Event&) {
            if (auto a = alive.lock(); a && *a) {
                (this->*action)();
            }
        };
    };
    // Moves both buttons to the last child index of their parent, so other art can't cover them.
    // If they share a parent, the speed button ends on top, being moved last.
    for (const char* name : {FILL_BUTTON, SPEED_BUTTON}) {
        if (auto child = art_->getChildByName(name); child && child->parent()) {
            child->parent()->setChildIndex(child.get(), child->parent()->numChildren() - 1);
        }
    }
    fillButton_ = ui::VessButton::createFromChild(art_.get(), FILL_BUTTON, "label_tf",
                                                  texts.getTextByKeyAndGroup("fill_meter", "social"), true,
                                                  guarded(&FriendsHelpTile::onFillMeter), "", "", true);
    speedButton_ = ui::VessButton::createFromChild(art_.get(), SPEED_BUTTON, "label_tf",
                                                   texts.getTextByKeyAndGroup("speed_craft", "social"), true,
                                                   guarded(&FriendsHelpTile::onSpeedCraft), "", "", true);
    // Both start off, and the buttons get the same state as the flags; a status record has to
    // allow a help before its button lights up.
    setFillActive(false);
    setSpeedActive(false);

    // Art and divider are measured in scaled units, while tileHeight_ is kept unscaled. With art
    // 200 high, a divider 4 high and a scaleFactor of 2, the divider sits at 200 + 20 = 220 and
    // the height is (220 + 4 + 20) / 2 = 122. Without a divider it would be 100.
    if (const auto& rule = divider()) {
        setDividerWidth(art_->width());
        rule->setY(art_->height() + DIVIDER_GAP * scaleFactor);
        tileHeight_ = (rule->y() + rule->height() + DIVIDER_GAP * scaleFactor) / scaleFactor;
    } else {
        tileHeight_ = art_->height() / scaleFactor;
    }
    // Also unscaled; the tab uses it to centre the row in the column.
    tileWidth_ = art_->width() / scaleFactor;

    // Another player's picture only over http(s) from the catalogue's hosts, or a catalogue path.
    imageHolder_ = std::dynamic_pointer_cast<platform::Sprite>(art_->getChildByName("image_holder"));
    const std::string picture = friendSocialData_ ? friendSocialData_->picture : std::string();
    if (imageHolder_ && !picture.empty() && managers::util::PictureAddress::isAllowed(picture)) {
        // The load may finish after the row has gone, so it holds the picture's place weakly and
        // does not keep the art alive.
        std::weak_ptr<platform::Sprite> holder = imageHolder_;
        managers::util::LoadImageUtil::loadImageFromURL(
            std::make_shared<platform::Bitmap>(), picture, nullptr,
            managers::util::LoadImageUtil::NO_FIT_LIMIT, managers::util::LoadImageUtil::NO_FIT_LIMIT, 0, 0,
            [holder, alive](const std::shared_ptr<platform::Bitmap>& loaded) {
                auto a = alive.lock();
                // The picture is placed only if the row is still open, its holder exists and the
                // load gave a bitmap; otherwise the place stays as the art has it.
                if (auto h = holder.lock(); a && *a && h && loaded) {
                    (void)ui::DisplayUtils::centerImage(*h, loaded, 0);
                }
            });
    }
    // The status may have been applied before the buttons existed, or have arrived in between, so
    // the record is read once more now that they do.
    if (const auto status = statusOf(userID())) {
        setButtonsActive(status->canAssistCraft, status->canAssistMeter);
    }
}

// Keeps flag and button together. The flag is what isFillMeterBtnActive() returns, and the tab
// relies on it to leave this button alone while it changes the other one.
void FriendsHelpTile::setFillActive(bool on) {
    fillMeterActive_ = on;
    setButton(fillButton_, on);
}

void FriendsHelpTile::setSpeedActive(bool on) {
    speedCraftActive_ = on;
    setButton(speedButton_, on);
}

// Takes speed first and fill second, the order in which the tab passes canAssistCraft and
// canAssistMeter.
void FriendsHelpTile::setButtonsActive(bool speedCraftActive, bool fillMeterActive) {
    setSpeedActive(speedCraftActive);
    setFillActive(fillMeterActive);
}

// Sends the fill-meter help for this one friend. It does nothing on a disposed row, without game
// details, whose user id the request needs, or without the helper.
void FriendsHelpTile::onFillMeter() {
    const auto& helper = managers::UserSocialNetworksManager::instance().friendStatusHelper();
    if (isDisposed() || !friendUserData_ || !helper) {
        return;
    }
    SocialDooberComponent::play(SocialDooberComponent::INK_ANIMATION, fillButton_);
    std::weak_ptr<bool> alive = alive_;
    // The reply holds its own reference to the social record, so the notice can name the friend
    // even after the row is destroyed.
    const auto social = friendSocialData_;
    helper->onFriendFillMeter(
        [this, alive, social](const r51core::backend::VO::TransportVOPtr& reply) {
            // The inventory update and the notice stand before the alive check: the help has taken
            // effect whether or not the row is still shown.
            HelpOutcome::applyInventory(reply);
            if (social) {
                HelpOutcome::sendFriendLadderNotification(social->socialId, HelpOutcome::REV_HELP_SOCIALINK,
                                                          HelpOutcome::HELP_INK);
            }
            if (auto a = alive.lock(); a && *a) {
                onFillSuccess(reply);
            }
        },
        [this, alive](const r51core::backend::VO::TransportVOPtr&) {
            HelpOutcome::showServerError();
            if (auto a = alive.lock(); a && *a) {
                onFillFailure();
            }
        },
        {friendUserData_->userId});
    // Switched off as soon as the request is sent, so a second press can't send another while the
    // first is under way.
    setFillActive(false);
    // The shared record has to change too. Otherwise the next updateHelpStatus, or a new tile for
    // the same friend, would read the old flag and enable the button again.
    if (const auto status = statusOf(userID())) {
        status->canAssistMeter = false;
    }
}

// Same course as onFillMeter, with the speed button, the canAssistCraft flag and the craft list of
// the reply in place of the inventory.
void FriendsHelpTile::onSpeedCraft() {
    const auto& helper = managers::UserSocialNetworksManager::instance().friendStatusHelper();
    if (isDisposed() || !friendUserData_ || !helper) {
        return;
    }
    SocialDooberComponent::play(SocialDooberComponent::CRAFT_ANIMATION, speedButton_);
    std::weak_ptr<bool> alive = alive_;
    const auto social = friendSocialData_;
    helper->onFriendSpeedCraft(
        [this, alive, social](const r51core::backend::VO::TransportVOPtr& reply) {
            // Runs even when the row is gone, so that listeners on the global bus still learn
            // about the changed crafts.
            HelpOutcome::applyCrafts(reply);
            if (social) {
                HelpOutcome::sendFriendLadderNotification(social->socialId, HelpOutcome::REV_HELP_SPEEDUP,
                                                          HelpOutcome::HELP_CRAFT);
            }
            if (auto a = alive.lock(); a && *a) {
                onSpeedSuccess(reply);
            }
        },
        [this, alive](const r51core::backend::VO::TransportVOPtr&) {
            HelpOutcome::showServerError();
            if (auto a = alive.lock(); a && *a) {
                onSpeedFailure();
            }
        },
        {friendUserData_->userId});
    setSpeedActive(false);
    // Keeps a rebuilt row or a status update from offering the help that was just sent.
    if (const auto status = statusOf(userID())) {
        status->canAssistCraft = false;
    }
}

// Nothing is left to do for the row: its button and flag changed when the request was sent, and
// the reply was handled before this call.
void FriendsHelpTile::onFillSuccess(const r51core::backend::VO::TransportVOPtr&) {}

// Takes back both changes made by onFillMeter. The record is looked up again and not kept from the
// press, because the table may hold a different one by now.
void FriendsHelpTile::onFillFailure() {
    setFillActive(true);
    if (const auto status = statusOf(userID())) {
        status->canAssistMeter = true;
    }
}

void FriendsHelpTile::onSpeedSuccess(const r51core::backend::VO::TransportVOPtr&) {}

// Counterpart of onFillFailure: the button and the shared flag return together, so that the row
// and the tab's next update agree.
void FriendsHelpTile::onSpeedFailure() {
    setSpeedActive(true);
    if (const auto status = statusOf(userID())) {
        status->canAssistCraft = true;
    }
}

// The flag goes down first, which makes late replies and picture loads skip the row. The two
// friend records are kept, so userID() and friendSocialData() still answer after dispose.
void FriendsHelpTile::dispose() {
    if (isDisposed()) {
        return;
    }
    *alive_ = false;
    TileWithDivider::dispose();
    art_.reset();
    fillButton_.reset();
    speedButton_.reset();
    imageHolder_.reset();
    nameField_.reset();
    levelField_.reset();
}

} // namespace vess::messagecenter::friends::help

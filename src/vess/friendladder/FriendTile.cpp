/*
 * Builds and runs a friend's tile: setFriend stores the person and handler and looks up the
 * details, and createUI later binds the art's named children to fields and wires the mouse. Help
 * state comes from a status table shared through the social networks manager and is copied into
 * two flags, which drive the buttons and the marker. A click on a help button turns it off at
 * once, sends the request and turns it back on only if the request fails. Asynchronous callbacks
 * that touch the tile first check a shared liveness token, which dispose sets to false.
 */
#include "vess/friendladder/FriendTile.h"

#include <utility>

#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/FriendsEvent.h"
#include "vess/managers/FriendStatusHelper.h"
#include "vess/managers/FriendsData.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/managers/util/PictureAddress.h"
#include "vess/messagecenter/ui/views/friends/help/HelpOutcome.h"
#include "vess/messagecenter/ui/views/friends/help/SocialDooberComponent.h"
#include "vess/ui/base/VessWaitingForAssetsSprite.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/buttons/VessButtonState.h"
#include "vess/ui/utils/DisplayUtils.h"

namespace vess::friendladder {

namespace {

using datatypes::VessAssetDescriptorEnum;
using messagecenter::friends::help::HelpOutcome;
using messagecenter::friends::help::SocialDooberComponent;

// Null while there is no helper or it holds no table, so callers check before searching. The
// pointer is borrowed from the helper; fetch it anew for each use and don't store it.
const managers::FriendStatusHelper::StatusMap* statusTable() {
    const auto& helper = managers::UserSocialNetworksManager::instance().friendStatusHelper();
    return helper && helper->friendHelpStatus() ? &*helper->friendHelpStatus() : nullptr;
}

// The two directions are not symmetric: turning on also makes the button visible, while turning
// off only greys it and leaves its visibility alone. Callers that want a button hidden must hide
// it afterwards.
void turn(const std::shared_ptr<platform::Sprite>& button, bool on) {
    if (!button) {
        return;
    }
    if (on) {
        ui::VessButton::enableButton(button);
        button->setVisible(true);
    } else {
        ui::VessButton::disableButton(button, ui::VessButtonState::DISABLE_DESATURATE);
    }
}

void setShown(const std::shared_ptr<platform::DisplayObject>& object, bool shown) {
    if (object) {
        object->setVisible(shown);
    }
}

} // namespace

// The constants are a starting size; createUI replaces them with measured ones when the art has a
// selection frame. Mouse children are enabled because the picture and the help buttons take their
// own clicks.
FriendTile::FriendTile(ConstructionKey key) : UITile(key) {
    tileWidth_ = TILE_WIDTH;
    tileHeight_ = TILE_HEIGHT;
    mouseChildrenBubble = true;
    setMouseChildren(true);
}

FriendTile::~FriendTile() = default;

ui::TileCreationData FriendTile::creationData(r51core::social::SocialUserVOPtr person,
                                              ClickCallback onClickedCB, std::optional<double> level) {
    (void)level;
    // The id has to be copied out before the capture below moves person away; a null person gives
    // an empty id.
    const std::string id = person ? person->socialId : std::string();
    return {[person = std::move(person), cb = std::move(onClickedCB)]() -> std::shared_ptr<ui::ITile> {
                auto tile = r51core::assets::WaitingForAssetsSprite::create<FriendTile>();
                tile->setFriend(person, cb);
                return tile;
            },
            platform::amf::Value::string(id)};
}

// "Ann Lee" gives "Ann" and "Ann" stays whole, but a name that starts with a space gives an empty
// string, since the cut is then at position 0.
std::string FriendTile::firstName(const std::string& name) {
    const auto space = name.find(' ');
    return space == std::string::npos ? name : name.substr(0, space);
}

bool FriendTile::isDefaultFriend() const {
    return friend_ && friend_->socialId == DEFAULT_FRIEND_ID;
}

// Details are kept once found, so repeated calls cost nothing. Until then each call tries again,
// and the tile goes by the social id; the name switches to the user id when the lookup succeeds.
void FriendTile::lookUpDetails() {
    if (friendDetails_ || !friend_) {
        return;
    }
    if (const auto& data = managers::UserSocialNetworksManager::instance().friendsData()) {
        friendDetails_ = data->getFriendDetail(friend_->snType, friend_->socialId);
    }
    // Scripts and the tutorial find a tile by the friend's user id.
    setName(friendDetails_ ? std::to_string(friendDetails_->userId) : friend_->socialId);
}

// The friend must be stored before the lookup, which reads it. The data value is the same id
// string that creationData puts in the sheet's record.
void FriendTile::setFriend(r51core::social::SocialUserVOPtr person, ClickCallback clicked) {
    friend_ = std::move(person);
    onClickedCB = std::move(clicked);
    lookUpDetails();
    setData(platform::amf::Value::string(friend_ ? friend_->socialId : std::string()));
}

void FriendTile::addAssetsRequired() {
    UITile::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::friendPanelTile());
}

void FriendTile::createUI() {
    std::weak_ptr<bool> alive = alive_;
    // Ready once, with the default friend's own announcement beside it; a tile whose art was there
    // before its data is ready already and announces once built.
    const bool readyBefore = isAllReady();
    if (!readyBefore) {
        readyListener_ = addEventListener(ui::VessWaitingForAssetsSprite::ASSETS_READY_EVENT,
                                          [this, alive](platform::Event&) {
                                              if (auto a = alive.lock(); a && *a) {
                                                  readyListener_ = platform::ScopedListener();
                                                  announceReady();
                                              }
                                          });
    }
    art_ = getSpriteAsset(VessAssetDescriptorEnum::friendPanelTile(), nullptr, false);
    // Without art the child fields stay null. The update path copes with that, because turn,
    // setShown and updateLevel each check for null.
    if (!art_) {
        showAssetFailurePopup();
        UITile::createUI();
        return;
    }
    imageHolder_ = std::dynamic_pointer_cast<platform::Sprite>(art_->getChildByName("imageHolder_mc"));
    selectedMc_ = art_->getChildByName("selected_mc");
    marker_ = art_->getChildByName("notification");
    comboBg_ = art_->getChildByName("ComboButtonBG");
    levelBadge_ = art_->getChildByName("xp_mc");
    // Wraps a member function as an event handler. The token is held weakly: it has expired if the
    // tile was destroyed and reads false if the tile was disposed but is still referenced, and in
    // both cases the action is skipped.
    const auto guarded = [this, alive](void (FriendTile::*action)()) {
        return [this, alive, action](platform::Event&) {
            if (auto a = alive.lock(); a && *a) {
                (this->*action)();
            }
        };
    };
    fillButton_ = ui::VessButton::createFromChild(art_.get(), "fillMeterButton", "", std::nullopt, false,
                                                  guarded(&FriendTile::onFillMeter));
    speedButton_ = ui::VessButton::createFromChild(art_.get(), "speedCraftButton", "", std::nullopt, false,
                                                   guarded(&FriendTile::onSpeedCraft));
    auto& texts = r51core::managers::I18nManager::instance();
    if (fillButton_) {
        ui::VessButton::disableDefaultButtonSound(fillButton_);
        setToolTip(fillButton_, texts.getTextByKeyAndGroup("TOOLTIP_TEXT_FRIENDS_INK", "tooltip"));
    }
    if (speedButton_) {
        ui::VessButton::disableDefaultButtonSound(speedButton_);
        setToolTip(speedButton_, texts.getTextByKeyAndGroup("TOOLTIP_TEXT_FRIENDS_CRAFT", "tooltip"));
    }
    // Other players' names are plain text.
    nameField_ = ui::GameText::createFromChild(art_.get(), "label_tf", std::string());
    if (nameField_) {
        // The original width is the limit for the first name, so it is taken before the text is
        // replaced.
        const double width = nameField_->width();
        nameField_->setText(firstName(friend_ ? friend_->name : std::string()));
        (void)ui::GameText::shrinkTextSizeToWidth(*nameField_, width);
    }
    // Hidden first because update leaves the marker untouched when the table has no entry for this
    // friend.
    setShown(marker_, false);
    update();
    // update may have just made the buttons visible by enabling them, and it leaves them so on a
    // hovered or selected tile; a freshly built tile starts with them hidden.
    setShown(comboBg_, false);
    setShown(fillButton_, false);
    setShown(speedButton_, false);
    levelField_ = ui::GameText::createFromChild(art_.get(), "level_tf", std::string());
    // The call inside update above returned early, as the level field did not exist yet, so the
    // level is filled in here.
    updateLevel();
    addChild(art_);

    const std::string picture = friend_ ? friend_->picture : std::string();
    // An empty or disallowed address skips the load, and the holder stays as the art drew it.
    if (imageHolder_ && !picture.empty() && managers::util::PictureAddress::isAllowed(picture)) {
        // The load may finish after the tile is gone. The callback holds the holder weakly and
        // checks the token as well, so a late picture is dropped and does not keep the display
        // objects alive.
        std::weak_ptr<platform::Sprite> holder = imageHolder_;
        const double height = imageHolder_->height();
        managers::util::LoadImageUtil::loadImageFromURL(
            std::make_shared<platform::Bitmap>(), picture, nullptr,
            managers::util::LoadImageUtil::NO_FIT_LIMIT, height, 0, 0,
            [holder, alive](const std::shared_ptr<platform::Bitmap>& loaded) {
                auto a = alive.lock();
                if (auto h = holder.lock(); a && *a && h && loaded) {
                    (void)ui::DisplayUtils::centerImage(*h, loaded, 0, 0, 0, false);
                }
            });
    }
    if (imageHolder_) {
        imageHolder_->setMouseEnabled(true);
        pictureTap_ =
            imageHolder_->addEventListener(platform::MouseEvent::CLICK, guarded(&FriendTile::onVisitClicked));
    }
    setSelected(false);
    overListener_ = addEventListener(platform::MouseEvent::MOUSE_OVER, guarded(&FriendTile::onMouseOver));
    outListener_ = addEventListener(platform::MouseEvent::MOUSE_OUT, guarded(&FriendTile::onMouseOut));
    if (selectedMc_) {
        // Converts the frame's size back to unscaled units: with a scaleFactor of 2, a frame 176
        // wide gives a tile width of 88.
        tileWidth_ = selectedMc_->width() / scaleFactor;
        tileHeight_ = selectedMc_->height() / scaleFactor;
    }
    UITile::createUI();
    // No listener was added in this case, so the announcement is made here, after the base has
    // finished building.
    if (readyBefore) {
        announceReady();
    }
}

// The default friend's tile sends two events, the general one first; other tiles send only the
// general one.
void FriendTile::announceReady() {
    auto& bus = r51core::managers::GlobalEventManager::instance();
    bus.dispatchEvent(platform::Event(FRIEND_TILE_READY));
    if (isDefaultFriend()) {
        bus.dispatchEvent(platform::Event(DEFAULT_FRIEND_TILE_READY));
    }
}

void FriendTile::update() {
    if (disposed_) {
        return;
    }
    lookUpDetails();
    updateHelpButtons();
    updateLevel();
}

// The table is keyed by the user id from the details, so without details or a table both kinds of
// help are off and the marker is hidden.
void FriendTile::updateHelpButtons() {
    const auto* table = statusTable();
    if (friendDetails_ && table) {
        const auto it = table->find(friendDetails_->userId);
        if (it != table->end() && it->second) {
            speedUpEnabled_ = it->second->canAssistCraft;
            turn(speedButton_, speedUpEnabled_);
            fillUpEnabled_ = it->second->canAssistMeter;
            turn(fillButton_, fillUpEnabled_);
            setMarker();
        }
    } else {
        turn(speedButton_, false);
        turn(fillButton_, false);
        speedUpEnabled_ = false;
        fillUpEnabled_ = false;
        setShown(marker_, false);
    }
    // Enabling a button above also showed it. Unless the tile is hovered or selected, both are
    // hidden again, and only the marker tells that help is possible.
    if (!mouseOverInProgress_ && !selected_) {
        hideHelpButtons();
    }
}

void FriendTile::hideHelpButtons() {
    setShown(fillButton_, false);
    setShown(speedButton_, false);
}

// One marker serves both kinds of help: it goes away only when neither is left, so using up the
// ink help keeps it while the craft help is still on.
void FriendTile::setMarker() {
    setShown(marker_, speedUpEnabled_ || fillUpEnabled_);
}

// Needs both the field and the badge, so it does nothing before createUI has bound them. Level 7
// shows "7" with its badge; level 0 or missing details hide both.
void FriendTile::updateLevel() {
    if (!levelField_ || !levelBadge_) {
        return;
    }
    levelField_->setText(friendDetails_ ? std::to_string(friendDetails_->level) : std::string());
    const bool shown = friendDetails_ && friendDetails_->level > 0;
    levelField_->setVisible(shown);
    levelBadge_->setVisible(shown);
}

// Reads the table afresh instead of the tile's flag, so the two can differ, for instance while a
// help request has already switched the button off.
bool FriendTile::getSpeedHelpStatus() const {
    const auto* table = statusTable();
    if (!friendDetails_ || !table) {
        return false;
    }
    const auto it = table->find(friendDetails_->userId);
    return it != table->end() && it->second && it->second->canAssistCraft;
}

bool FriendTile::getFillHelpStatus() const {
    const auto* table = statusTable();
    if (!friendDetails_ || !table) {
        return false;
    }
    const auto it = table->find(friendDetails_->userId);
    return it != table->end() && it->second && it->second->canAssistMeter;
}

// Sets flag, button and marker together, so that the marker follows the flags. It does not write
// to the status table.
void FriendTile::setSpeedHelpButtonsState(bool enable) {
    if (disposed_) {
        return;
    }
    speedUpEnabled_ = enable;
    turn(speedButton_, enable);
    setMarker();
}

void FriendTile::setFillHelpButtonsState(bool enable) {
    if (disposed_) {
        return;
    }
    fillUpEnabled_ = enable;
    turn(fillButton_, enable);
    setMarker();
}

void FriendTile::onFillMeter() {
    const auto& helper = managers::UserSocialNetworksManager::instance().friendStatusHelper();
    // A tile the strip has let go (a refresh, a slide down) helps nobody.
    if (disposed_ || !friendDetails_ || !helper) {
        return;
    }
    SocialDooberComponent::play(SocialDooberComponent::INK_ANIMATION, fillButton_);
    // Switched off before the request goes out, so the button is already disabled while the reply
    // is pending.
    setFillHelpButtonsState(false);
    std::weak_ptr<bool> alive = alive_;
    const auto person = friend_;
    const bool isDefault = isDefaultFriend();
    // The success callback captures the person and the default flag by value and never touches the
    // tile, so the reward, the notification and the status event still go through if the strip has
    // dropped the tile meanwhile. The default friend gets no notification.
    helper->onFriendFillMeter(
        [person, isDefault](const r51core::backend::VO::TransportVOPtr& reply) {
            HelpOutcome::applyInventory(reply);
            if (!isDefault && person) {
                HelpOutcome::sendFriendLadderNotification(person->socialId, HelpOutcome::REV_HELP_SOCIALINK,
                                                          HelpOutcome::HELP_INK);
            }
            r51core::managers::GlobalEventManager::instance().dispatchEvent(
                events::FriendsEvent(events::FriendsEvent::FRIEND_STATUS_CHANGED));
        },
        [this, alive](const r51core::backend::VO::TransportVOPtr&) {
            HelpOutcome::showServerError();
            // The error is shown in any case, but the button is given back only to a tile that is
            // still alive.
            if (auto a = alive.lock(); a && *a) {
                setFillHelpButtonsState(true);
            }
        },
        {friendDetails_->userId});
}

// Follows the same course as onFillMeter, with the craft flag and button, and applies the reply to
// the crafts instead of the inventory.
void FriendTile::onSpeedCraft() {
    const auto& helper = managers::UserSocialNetworksManager::instance().friendStatusHelper();
    if (disposed_ || !friendDetails_ || !helper) {
        return;
    }
    SocialDooberComponent::play(SocialDooberComponent::CRAFT_ANIMATION, speedButton_);
    setSpeedHelpButtonsState(false);
    std::weak_ptr<bool> alive = alive_;
    const auto person = friend_;
    const bool isDefault = isDefaultFriend();
    helper->onFriendSpeedCraft(
        [person, isDefault](const r51core::backend::VO::TransportVOPtr& reply) {
            HelpOutcome::applyCrafts(reply);
            if (!isDefault && person) {
                HelpOutcome::sendFriendLadderNotification(person->socialId, HelpOutcome::REV_HELP_SPEEDUP,
                                                          HelpOutcome::HELP_CRAFT);
            }
            r51core::managers::GlobalEventManager::instance().dispatchEvent(
                events::FriendsEvent(events::FriendsEvent::FRIEND_STATUS_CHANGED));
        },
        [this, alive](const r51core::backend::VO::TransportVOPtr&) {
            HelpOutcome::showServerError();
            if (auto a = alive.lock(); a && *a) {
                setSpeedHelpButtonsState(true);
            }
        },
        {friendDetails_->userId});
}

void FriendTile::onMouseOver() {
    if (disposed_) {
        return;
    }
    // While this is set, updateHelpButtons leaves the buttons visible, so a status change during a
    // hover does not take them away. Disabled buttons are shown too, greyed, and the name makes
    // room for them.
    mouseOverInProgress_ = true;
    setShown(comboBg_, true);
    setShown(fillButton_, true);
    setShown(speedButton_, true);
    setShown(nameField_, false);
}

void FriendTile::onMouseOut() {
    if (disposed_) {
        return;
    }
    mouseOverInProgress_ = false;
    setShown(comboBg_, false);
    hideHelpButtons();
    setShown(nameField_, true);
}

// Reuses the hover path, flag included, so the highlight survives an update; a real mouse-out ends
// it just the same.
void FriendTile::setTutorialMode(bool yes) {
    if (yes) {
        onMouseOver();
    } else {
        onMouseOut();
    }
}

void FriendTile::onVisitClicked() {
    if (!disposed_ && onClickedCB) {
        // The handler may hide the ladder and dispose this tile.
        auto self = std::static_pointer_cast<FriendTile>(shared_from_this());
        // Called through a copy because dispose sets onClickedCB to null, which would destroy the
        // function object while it is still running.
        auto callback = onClickedCB;
        callback(self);
    }
}

// The selected state also matters to updateHelpButtons, which does not hide the buttons of a
// selected tile.
void FriendTile::setSelected(bool value) {
    selected_ = value;
    setShown(selectedMc_, value);
}

void FriendTile::dispose() {
    if (disposed_) {
        return;
    }
    // The flag and the token change before anything is torn down, so a second call returns at once
    // and late callbacks see a dead tile. Listeners are released next, ahead of the base's
    // disposal, and the references to the art go last.
    disposed_ = true;
    *alive_ = false;
    overListener_ = platform::ScopedListener();
    outListener_ = platform::ScopedListener();
    pictureTap_ = platform::ScopedListener();
    readyListener_ = platform::ScopedListener();
    UITile::dispose();
    onClickedCB = nullptr;
    art_.reset();
    imageHolder_.reset();
    selectedMc_.reset();
    marker_.reset();
    comboBg_.reset();
    fillButton_.reset();
    speedButton_.reset();
    nameField_.reset();
    levelBadge_.reset();
    levelField_.reset();
}

} // namespace vess::friendladder

/*
 * Builds one selectable person for a friend picker from a deferred record. `creationData` captures
 * the person and the tap handler in a factory; each call of that factory makes a new tile and
 * fills it in. Once the art is available, `createUI` binds its named parts and decides which name,
 * level and picture to show. A tap flips the selection and then reports the tile to the picker
 * through `onClickedCB`.
 */
#include "vess/messagecenter/ui/views/friends/FriendTile.h"

#include <utility>

#include "backend/VO/VessUserServerInfoForNeighborsVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/FriendsData.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/managers/util/PictureAddress.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/utils/DisplayUtils.h"

namespace vess::messagecenter::friends {

namespace {
using vess::datatypes::VessAssetDescriptorEnum;
} // namespace

FriendTile::FriendTile(ConstructionKey key) : UITile(key) {
    hideUntilAssetsLoad = true;
}

vess::ui::TileCreationData FriendTile::creationData(FriendTileData data) {
    // The id is copied before the person is moved into the factory, because `data.person` is null
    // after the move. A record without a person gets an empty id and its tile is given no name.
    const std::string id = data.person ? data.person->socialId : std::string();
    return {[person = std::move(data.person),
             cb = std::move(data.onClickedCB)]() -> std::shared_ptr<vess::ui::ITile> {
                auto tile = r51core::assets::WaitingForAssetsSprite::create<FriendTile>();
                // Set only after `create` returns, so the constructor cannot use the person.
                tile->friend_ = person;
                tile->onClickedCB = cb;
                if (person) {
                    tile->setName(person->socialId);
                }
                return tile;
            },
            platform::amf::Value::string(id)};
}

void FriendTile::addAssetsRequired() {
    UITile::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::friendTileSimple());
}

std::shared_ptr<backend::VO::VessUserServerInfoForNeighborsVO> FriendTile::getFriendDetails() {
    if (!detailsLooked_ && friend_) {
        // Marked before the lookup so that a miss, or friends data that is not there yet, also
        // counts as the one attempt. A tile without a person leaves the mark unset.
        detailsLooked_ = true;
        if (const auto& data = managers::UserSocialNetworksManager::instance().friendsData()) {
            details_ = data->getFriendDetail(friend_->snType, friend_->socialId);
        }
    }
    return details_;
}

void FriendTile::createUI() {
    art_ = getSpriteBitmapCached(VessAssetDescriptorEnum::friendTileSimple(), nullptr, false);
    // Without art the tile still finishes the base step, but its parts and text fields stay null,
    // which is why later code checks them before use.
    if (!art_) {
        showAssetFailurePopup();
        UITile::createUI();
        return;
    }
    addChild(art_);
    // Takes the asset scale out of the size: art 200 wide at a scale factor of 2 gives a tile
    // width of 100.
    tileWidth_ = art_->width() / scaleFactor;
    tileHeight_ = art_->height() / scaleFactor;
    imageHolder_ = std::dynamic_pointer_cast<platform::Sprite>(art_->getChildByName("imageHolder_mc"));
    selectedMc_ = art_->getChildByName("selected_mc");
    levelBadge_ = art_->getChildByName("xp_mc");
    if (selectedMc_) {
        selectedMc_->setVisible(false);
    }
    // Names come from other players: plain text only.
    const std::string name = friend_ ? friend_->name : std::string();
    nameField_ = vess::ui::GameText::createFromChild(art_.get(), "label_tf", std::string());
    if (nameField_) {
        nameField_->setText(name);
        vess::ui::GameText::shrinkTextSizeToWidth(*nameField_, nameField_->width(), 2, 8, true);
    }
    levelField_ = vess::ui::GameText::createFromChild(art_.get(), "level_tf", std::string());
    const bool installed = friend_ && friend_->installed;
    // The game record is looked up only for a person who has the game. The level and its badge
    // appear together, and only when that record was found.
    const auto details = installed ? getFriendDetails() : nullptr;
    const bool showLevel = installed && details;
    if (levelField_) {
        levelField_->setVisible(showLevel);
        if (showLevel) {
            levelField_->setText(std::to_string(details->level));
        }
    }
    if (levelBadge_) {
        levelBadge_->setVisible(showLevel);
    }
    // Another player's picture is shown only from the catalogue's hosts or paths.
    const std::string own = friend_ ? friend_->picture : std::string();
    pictureUrl_ = !own.empty() && managers::util::PictureAddress::isAllowed(own) ? own : DEFAULT_FRIEND_IMAGE;
    if (imageHolder_) {
        // The callback holds the holder weakly, so a picture arriving after the tile has let go of
        // its parts does not keep the holder alive or touch a destroyed one.
        std::weak_ptr<platform::Sprite> holder = imageHolder_;
        auto bitmap = std::make_shared<platform::Bitmap>();
        managers::util::LoadImageUtil::loadImageFromURL(
            bitmap, pictureUrl_, nullptr, managers::util::LoadImageUtil::NO_FIT_LIMIT,
            managers::util::LoadImageUtil::NO_FIT_LIMIT, 0, 0,
            [holder](const std::shared_ptr<platform::Bitmap>& loaded) {
                if (auto h = holder.lock(); h && loaded) {
                    (void)vess::ui::DisplayUtils::centerImage(*h, loaded);
                }
            });
    }
    UITile::createUI();
}

// The base is told even when the art has no selection mark, because `selected` and the tap handler
// read the state through `isHighlighted`.
void FriendTile::highlight(bool on) {
    if (selectedMc_) {
        selectedMc_->setVisible(on);
    }
    UITile::highlight(on);
}

// The flip comes before the callback, so the picker sees the new state and can reverse it with
// `setSelected`. The tile must be owned by a `shared_ptr` for `shared_from_this` to work.
void FriendTile::onMouseClick(platform::Event&) {
    highlight(!isHighlighted());
    if (onClickedCB) {
        onClickedCB(std::static_pointer_cast<FriendTile>(shared_from_this()));
    }
}

void FriendTile::dispose() {
    UITile::dispose();
    // Clearing the handler releases whatever it captured, which could otherwise keep the picker
    // and its tiles alive through each other. The person and the game record are not cleared, so
    // `getFriend` still answers afterwards.
    onClickedCB = nullptr;
    art_.reset();
    imageHolder_.reset();
    selectedMc_.reset();
    levelBadge_.reset();
    nameField_.reset();
    levelField_.reset();
}

} // namespace vess::messagecenter::friends

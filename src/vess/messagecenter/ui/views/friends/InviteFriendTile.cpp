/*
 * Packs a person into a typed record and builds a selectable tile from it once the art is there.
 * creationData pairs a tile factory with the record; createUI later reads the record back through
 * personOf, so the tile holds its own copy of the person, not the object passed in. Every path
 * through createUI ends in the base's createUI, but only the complete one turns the mouse on.
 */
#include "vess/messagecenter/ui/views/friends/InviteFriendTile.h"

#include "platform/display/Sprite.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/messagecenter/ui/tiles/PortraitLoader.h"
#include "vess/ui/base/text/GameText.h"

namespace vess::messagecenter::friends {

namespace {
using platform::amf::Value;
using vess::datatypes::VessAssetDescriptorEnum;
} // namespace

InviteFriendTile::InviteFriendTile(ConstructionKey key) : UITile(key) {
    // Deaf until it knows it shows a person.
    setMouseEnabled(false);
}

// The keys and value types written here must match those read in personOf; a key renamed on one
// side only would lose that field on the way to the tile.
Value InviteFriendTile::personRecord(const r51core::social::SocialUserVOPtr& person) {
    if (!person) {
        return Value::null();
    }
    auto record = Value::typedObject(RECORD_ALIAS);
    record.set("socialId", Value::string(person->socialId));
    record.set("snType", Value::number(person->snType));
    record.set("name", Value::string(person->name));
    record.set("picture", Value::string(person->picture));
    record.set("gender", Value::string(person->gender));
    record.set("installed", Value::boolean(person->installed));
    record.set("isFake", Value::boolean(person->isFake));
    return record;
}

r51core::social::SocialUserVOPtr InviteFriendTile::personOf(const Value& data) {
    // The null that personRecord gives for no person ends here, and so does a typed object of
    // another alias, before any field is read.
    if (!data.isTypedObject() || data.alias() != RECORD_ALIAS) {
        return nullptr;
    }
    auto person = std::make_shared<r51core::social::SocialUserVO>();
    person->socialId = data.get("socialId").asString();
    person->snType = data.get("snType").asUint();
    person->name = data.get("name").asString();
    person->picture = data.get("picture").asString();
    person->gender = data.get("gender").asString();
    person->installed = data.get("installed").asBool();
    person->isFake = data.get("isFake").asBool();
    return person;
}

vess::ui::TileCreationData InviteFriendTile::creationData(const r51core::social::SocialUserVOPtr& person) {
    // The factory captures nothing, so each call makes a blank tile; the person travels beside it
    // as data.
    return {[]() -> std::shared_ptr<vess::ui::ITile> {
                return r51core::assets::WaitingForAssetsSprite::create<InviteFriendTile>();
            },
            personRecord(person)};
}

void InviteFriendTile::addAssetsRequired() {
    UITile::addAssetsRequired();
    addAssetToDownload(VessAssetDescriptorEnum::inviteFriendTile());
}

void InviteFriendTile::createUI() {
    friend_ = personOf(data());
    if (!friend_) {
        // The constructor switched the mouse off and this path does not switch it on, so the
        // hidden tile takes no taps either.
        setVisible(false);
        UITile::createUI();
        return;
    }
    art_ = getSpriteBitmapCached(VessAssetDescriptorEnum::inviteFriendTile(), nullptr, false);
    if (!art_) {
        showAssetFailurePopup();
        UITile::createUI();
        return;
    }
    addChild(art_);
    // The tile's size is the art's size with the scale taken out: art 300 wide at a scaleFactor of
    // 2 gives a tile 150 wide.
    tileWidth_ = art_->width() / scaleFactor;
    tileHeight_ = art_->height() / scaleFactor;
    highlight_ = art_->getChildByName("highlight");
    if (highlight_) {
        highlight_->setVisible(false);
    }
    // The cast gives null when the child is missing or is no Sprite.
    thumbHolder_ = std::dynamic_pointer_cast<platform::Sprite>(art_->getChildByName("thumbHolder"));
    // Names come from other players: plain text only.
    title_ = vess::ui::GameText::createFromChild(art_.get(), "title", std::string());
    if (title_) {
        title_->setText(friend_->name);
    }
    pictureUrl_ = PortraitLoader::addressOf(friend_->picture, std::string(), "InviteFriendTile");
    (void)PortraitLoader::centreIn(pictureUrl_, thumbHolder_, THUMB_PADDING);
    setMouseEnabled(true);
    // With the children out of play, a tap on the picture or the name counts as a tap on the tile
    // itself.
    setMouseChildren(false);
    UITile::createUI();
}

// The mark is optional: selected() asks the base, not the mark, so art without a "highlight" child
// changes only what is seen.
void InviteFriendTile::highlight(bool on) {
    if (highlight_) {
        highlight_->setVisible(on);
    }
    UITile::highlight(on);
}

void InviteFriendTile::onMouseClick(platform::Event&) {
    if (friend_) {
        highlight(!isHighlighted());
    }
}

// Clearing the friend also makes onMouseClick do nothing from here on.
void InviteFriendTile::dispose() {
    UITile::dispose();
    friend_.reset();
    art_.reset();
    thumbHolder_.reset();
    highlight_.reset();
    title_.reset();
}

} // namespace vess::messagecenter::friends

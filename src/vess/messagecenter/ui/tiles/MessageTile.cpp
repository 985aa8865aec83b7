/*
 * Draws one request as a row with texts, a sender, pictures and two buttons, and turns taps on the
 * buttons into server calls. Both render calls store the request before the base class's render
 * runs, and createUI later reads it, fills the art and measures the tile. The text lines, the
 * button label, the portrait and the two actions are virtual steps, so a subclass can change them
 * and leave createUI alone. The tile does not take itself off the list: the replies are announced
 * as global events that carry the request.
 */
#include "vess/messagecenter/ui/tiles/MessageTile.h"

#include <algorithm>

#include "backend/VO/RequestVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/social/SocialInterfacesManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/util/LoadImageUtil.h"
#include "vess/managers/util/PictureAddress.h"
#include "vess/messagecenter/AppRequestTypeEnum.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageEvent.h"
#include "vess/messagecenter/requests/MessageTileContent.h"
#include "vess/messagecenter/requests/ProcessRequest.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::messagecenter {

namespace {

using backend::VO::textOf;
using datatypes::VessAssetDescriptorEnum;

constexpr const char* LOG_TAG = "MessageTile";

void log(int level, const std::string& line) {
    r51core::R51::logger().log(level, LOG_TAG, line);
}

std::string social(const std::string& key, const platform::amf::Value& variables = {}) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "social", variables);
}

// Turns a size as seen from the parent into the object's own units: 50 at scale 0.5 gives 100. The
// sign is dropped for mirrored art, and the lower bound keeps a scale of 0 from dividing by zero.
double unscaled(double size, double scale) {
    return size / std::max(std::abs(scale), 1e-9);
}

} // namespace

MessageTile::MessageTile(ConstructionKey key) : TileWithDivider(key) {
    // Only its buttons take taps.
    setMouseChildren(true);
}

void MessageTile::render(const platform::amf::Value& data) {
    // Data that is not an object clears the request, so a tile rendered again does not keep the
    // earlier one; createUI hides a tile without a request.
    request_ = data.isObject() ? backend::VO::RequestVO::from(data) : nullptr;
    TileWithDivider::render(data);
}

void MessageTile::render(const RequestPtr& request) {
    request_ = request;
    // The base class is told only whether there is a request, since the content is read from
    // request_.
    TileWithDivider::render(platform::amf::Value(request != nullptr));
}

void MessageTile::addAssetsRequired() {
    addAssetToDownload(VessAssetDescriptorEnum::messageCenterMessageTile());
    TileWithDivider::addAssetsRequired();
}

// Tries the network's name first, then the play id, and otherwise gives the anonymous text. The
// play id counts only when the name came out anonymous and the request id begins with "mock":
// rfind at position 0 tests the start alone, so "mock7" passes and "a_mock" does not. A sender
// that is not an object ends the search at once, before the play id is looked at.
std::string MessageTile::senderNameOf(const backend::VO::RequestVO& request) {
    const std::string anonymous = social(ANONYMOUS);
    if (!request.sender.isObject()) {
        return anonymous;
    }
    std::string name = r51core::social::SocialInterfacesManager::instance().getSocialUserName(
        request.sender.get("snf_type").asString(), request.sender.get("snf_id").asString());
    if (name.empty()) {
        name = anonymous;
    }
    // A stranger of the community network is known by its play id.
    if (name == anonymous && request.sendUser.isObject() &&
        textOf(request.external_request_id).rfind("mock", 0) == 0) {
        const auto playId = request.sendUser.get("play_id").asString();
        if (!playId.empty()) {
            name = playId;
        }
    }
    return name;
}

void MessageTile::createUI() {
    // A tile without a request is hidden, yet the base class's createUI still runs, as it does on
    // the other ways out of this method.
    if (!request_) {
        setVisible(false);
        TileWithDivider::createUI();
        return;
    }
    art_ = getClipAsset(VessAssetDescriptorEnum::messageCenterMessageTile(), nullptr, false);
    if (!art_) {
        log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "no \"MessageTile\" in the social art");
        showAssetFailurePopup();
        TileWithDivider::createUI();
        return;
    }
    art_->gotoAndStop(1);
    art_->setMouseEnabled(false);
    art_->setMouseChildren(true);
    addChildAt(art_, 0);
    // Has to be set before setLines, which puts the name into both texts.
    senderName_ = senderNameOf(*request_);

    topText_ = ui::GameText::createFromChild(art_.get(), "top_text");
    bottomText_ = ui::GameText::createFromChild(art_.get(), "bottom_text");
    setLines();
    // The empty name asks portraitPart for the portrait container itself, which holds the label.
    nameLabel_ = ui::GameText::createFromChild(portraitPart("").get(), "label_tf");
    fit(nameLabel_, senderName_);

    if (auto thumbs =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art_->getChildByName("thumb_holder"));
        thumbs && thumbs->numChildren() > 0) {
        thumbs->getChildAt(0)->setVisible(false);
    }
    // The tile owns the buttons and the buttons own these callbacks, so a strong pointer in them
    // would form a ring that never frees the tile.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    const auto guarded = [this, weak](void (MessageTile::*action)()) {
        return [this, weak, action](platform::Event&) {
            if (auto self = weak.lock(); self && !isDisposed()) {
                (this->*action)();
            }
        };
    };
    // getButtonText is virtual, so a subclass's key is the one looked up here.
    const std::string label =
        r51core::managers::I18nManager::instance().getTextByKeyAndGroup(getButtonText(), "generic");
    acceptButton_ = ui::VessButton::createFromChild(art_.get(), ACCEPT_BUTTON, "label_tf", label, true,
                                                    guarded(&MessageTile::onAccept), "", "", true);
    declineButton_ = ui::VessButton::createFromChild(art_.get(), DECLINE_BUTTON, "", std::nullopt, true,
                                                     guarded(&MessageTile::onDeny));
    if (!acceptButton_ || !declineButton_) {
        log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "the tile art lacks its accept or ignore button");
    }
    addIconImage();
    addFriendImage();
    TileWithDivider::createUI();

    // The tile's sizes are kept without the scale factor. If the art were 200 high, the gap 10,
    // the scale 2 and the rule 4 high, the rule would stand at 220 and tileHeight_ would be (220 +
    // 4 + 20) / 2 = 122. Without a rule the art's height alone counts.
    const double artHeight = art_->height();
    setDividerWidth(art_->width());
    if (const auto& rule = divider()) {
        rule->setY(artHeight + DIVIDER_GAP * scaleFactor);
        tileHeight_ = (rule->y() + rule->height() + DIVIDER_GAP * scaleFactor) / scaleFactor;
    } else {
        tileHeight_ = artHeight / scaleFactor;
    }
    tileWidth_ = art_->width() / scaleFactor;
    (void)dispatchResize();
}

void MessageTile::setLines() {
    const auto content = MessageTileContent::of(request_->request_type, textOf(request_->request_params));
    platform::amf::Value variables = platform::amf::Value::object();
    variables.set("sender", platform::amf::Value(senderName_));
    variables.set("item", platform::amf::Value(content.item));
    // An empty key clears the field, so no text that came with the art is left showing.
    fit(topText_, content.topKey.empty() ? std::string() : social(content.topKey, variables));
    fit(bottomText_, content.bottomKey.empty() ? std::string() : social(content.bottomKey, variables));
}

void MessageTile::fit(const std::shared_ptr<r51core::ui::CustomTextField>& field, const std::string& text) {
    if (!field) {
        return;
    }
    // Read before the text is set, because a field that grows with its text would report the new
    // width and nothing would be shrunk. A null field is passed over above, so art lacking one of
    // the texts still gives a tile.
    const double width = field->width();
    // Other players' names stay plain text.
    field->setText(text);
    (void)ui::GameText::shrinkTextSizeToWidth(*field, width);
}

// Gives null when the art, the container or the named part is missing, or when the part cannot
// hold children. loadInto accepts that null and loads nothing.
std::shared_ptr<platform::DisplayObjectContainer> MessageTile::portraitPart(const std::string& name) const {
    if (!art_) {
        return nullptr;
    }
    auto portrait = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        art_->getChildByName("portrait_container"));
    if (!portrait || name.empty()) {
        return portrait;
    }
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(portrait->getChildByName(name));
}

std::string MessageTile::getButtonText() const {
    return MessageTileContent::buttonKeyOf(request_ ? request_->request_type : 0);
}

std::shared_ptr<platform::Bitmap>
MessageTile::loadInto(const std::string& url,
                      const std::shared_ptr<platform::DisplayObjectContainer>& holder) {
    if (!holder || url.empty()) {
        return nullptr;
    }
    // The picture is sized in the holder's own units, less the inset on both sides. A holder 100
    // wide at scale 0.5 is 200 wide inside, and with an inset of 5 the picture gets 190, starting
    // at 5. The lower bound of 1 covers holders smaller than their insets.
    const double inset = IMAGE_INSET * scaleFactor;
    const double w = unscaled(holder->width(), holder->scaleX()) - 2 * inset;
    const double h = unscaled(holder->height(), holder->scaleY()) - 2 * inset;
    auto bitmap = std::make_shared<platform::Bitmap>();
    managers::util::LoadImageUtil::loadImageFromURL(bitmap, url, holder, std::max(w, 1.0), std::max(h, 1.0),
                                                    inset, inset);
    return bitmap;
}

void MessageTile::addIconImage() {
    auto holder =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(art_->getChildByName("thumb_holder"));
    thumbnailUrl_ =
        MessageTileContent::of(request_->request_type, textOf(request_->request_params)).thumbnail;
    // Without a thumbnail the whole holder is hidden, so no empty frame is left in the row.
    if (thumbnailUrl_.empty()) {
        if (holder) {
            holder->setVisible(false);
        }
        return;
    }
    thumbnail_ = loadInto(thumbnailUrl_, holder);
}

void MessageTile::addFriendImage() {
    // With no sender object the portrait stays as the art has it; the default picture is for a
    // sender whose address is empty or was refused.
    if (!request_->sender.isObject()) {
        return;
    }
    std::string url = r51core::social::SocialInterfacesManager::instance().getSocialUserImageURL(
        request_->sender.get("snf_type").asString(), request_->sender.get("snf_id").asString());
    // Another player's picture: only over http(s) from the catalogue's hosts, or a catalogue path.
    if (!url.empty() && !managers::util::PictureAddress::isAllowed(url)) {
        log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "a sender's picture from elsewhere is not shown");
        url.clear();
    }
    portraitUrl_ = url.empty() ? std::string(DEFAULT_FRIEND_IMAGE) : url;
    portrait_ = loadInto(portraitUrl_, portraitPart("imageHolder_mc"));
}

void MessageTile::onAccept() {
    if (!request_) {
        return;
    }
    // The callback holds the request and not the tile, so the reply is handled in full even if the
    // tile has been disposed or given another request by then.
    auto request = request_;
    ProcessRequest::send(AppRequestSubAction::ACCEPT, request->request_type,
                         textOf(request->external_request_id),
                         [request](const ProcessRequest::TransportPtr& reply) {
                             // The friends and the accepted count are brought up to date before
                             // the event goes out, so its listeners find both done; the
                             // notification to the sender's side of the request follows last.
                             ProcessRequest::updateFriends(reply);
                             auto& centre = MessageCenterManager::instance();
                             centre.reportAccepted(1);
                             r51core::managers::GlobalEventManager::instance().dispatchEvent(
                                 MessageEvent(MessageEvent::MESSAGE_ACCEPTED, request));
                             centre.sendNotification(request);
                         });
}

void MessageTile::onDeny() {
    if (!request_) {
        return;
    }
    auto request = request_;
    // The event waits for the reply and is not sent on the tap. Unlike accepting, ignoring leaves
    // the friends and the accepted count alone.
    ProcessRequest::send(AppRequestSubAction::IGNORE, request->request_type,
                         textOf(request->external_request_id),
                         [request](const ProcessRequest::TransportPtr&) {
                             r51core::managers::GlobalEventManager::instance().dispatchEvent(
                                 MessageEvent(MessageEvent::MESSAGE_IGNORED, request));
                         });
}

void MessageTile::dispose() {
    if (isDisposed()) {
        return;
    }
    // The buttons are switched off first, so no tap can start an action during the teardown. The
    // art is released only after the base class has been disposed.
    for (const auto& button : {acceptButton_, declineButton_}) {
        if (button) {
            ui::VessButton::disableButton(button);
        }
    }
    thumbnail_.reset();
    portrait_.reset();
    TileWithDivider::dispose();
    if (art_) {
        releaseAsset(art_);
        art_.reset();
    }
}

} // namespace vess::messagecenter

/*
 * Shows one category of messages as a header above a column of tiles, and accepts them all at
 * once. The tiles are built when the art arrives, through a factory that subclasses override;
 * updateLayout then stacks the column under the header and stretches the background behind both.
 * Accept-all sends the ids grouped by request type. When the answer comes, friends are updated,
 * the accepted count is reported, replies go out to the senders and the global event bus announces
 * the result.
 */
#include "vess/messagecenter/ui/views/messages/MessagesHolder.h"

#include <algorithm>

#include "backend/VO/RequestVO.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/RuleManager.h"
#include "vess/messagecenter/AppRequestTypeEnum.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageEvent.h"
#include "vess/messagecenter/requests/AcceptAllReplies.h"
#include "vess/messagecenter/requests/ProcessRequest.h"
#include "vess/messagecenter/ui/tiles/MessageTile.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"
#include "vess/ui/layout/LayoutContainer.h"

namespace vess::messagecenter {

namespace {

using backend::VO::textOf;
using datatypes::VessAssetDescriptorEnum;

// Joins the external ids with commas and skips null requests: ids 12 and 34 with a null between
// them give "12,34". The comma depends on the text so far and not on the position, so a skipped
// first entry leaves no leading comma.
std::string idsOf(const MessagesHolder::RequestList& requests) {
    std::string ids;
    for (const auto& request : requests) {
        if (request) {
            ids += (ids.empty() ? "" : ",") + textOf(request->external_request_id);
        }
    }
    return ids;
}

std::shared_ptr<platform::DisplayObjectContainer>
container(const std::shared_ptr<platform::DisplayObject>& object) {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object);
}

// After an accept-all has been answered: the replies of the category, then the announcement.
void repliesAndAnnouncement(std::int32_t holderType, const MessagesHolder::RequestList& entries) {
    auto& centre = MessageCenterManager::instance();
    // Gifts have their own getter in the message centre, other types are asked for by code; either
    // one having no list counts as an empty list.
    const auto held = [&centre](std::int32_t code) {
        if (code == AppRequestTypeEnum::GIFT) {
            return centre.getGiftRequests().value_or(MessagesHolder::RequestList());
        }
        return centre.getRequestsOfType(code).value_or(MessagesHolder::RequestList());
    };
    const bool gifts = holderType == AppRequestTypeEnum::GIFT;
    // Worked out before the announcement below, so what a listener does to the centre's lists
    // cannot change these replies. Only a gift holder passes the two held lists; for others they
    // are empty.
    const auto replies = AcceptAllReplies::of(
        holderType, entries, gifts ? held(AppRequestTypeEnum::REVGIFT) : MessagesHolder::RequestList(),
        gifts ? held(AppRequestTypeEnum::GIFT) : MessagesHolder::RequestList(),
        [&centre](const std::string& sender) {
            return centre.isUserInRequestExcludeIds(AppRequestTypeEnum::GIFT, sender);
        },
        [] { return managers::RuleManager::instance().getRandomReward(); });
    for (const auto& reply : replies) {
        centre.sendMultipleNotifications(reply.senders, reply.viralType, reply.param, reply.requestType);
    }
    if (entries.empty()) {
        return;
    }
    auto& bus = r51core::managers::GlobalEventManager::instance();
    bus.dispatchEvent(MessageEvent(MessageEvent::ALL_MESSAGES_ACCEPTED, holderType));
    // A gift holder lists two request types, so listeners for gifts in return need an event of
    // their own.
    if (gifts) {
        bus.dispatchEvent(MessageEvent(MessageEvent::ALL_MESSAGES_ACCEPTED, AppRequestTypeEnum::REVGIFT));
    }
}

} // namespace

MessagesHolder::MessagesHolder(ConstructionKey key, std::int32_t type, std::string categoryStr,
                               RequestList messages)
    : UIComponentSprite(key), type_(type), categoryStr_(std::move(categoryStr)),
      messages_(std::move(messages)) {}

void MessagesHolder::addAssetsRequired() {
    addAssetToDownload(VessAssetDescriptorEnum::messageCenterMessagesHolder());
    UIComponentSprite::addAssetsRequired();
}

void MessagesHolder::onAssetsArrived() {
    UIComponentSprite::onAssetsArrived();
    art_ = getClipAsset(VessAssetDescriptorEnum::messageCenterMessagesHolder(), nullptr, false);
    // The popup replaces the content. column_ stays null from here on, which tiles(),
    // updateLayout(), height() and dispose() each allow for.
    if (!art_) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR, "MessagesHolder",
                                   "no \"MessagesHolder\" in the social art");
        showAssetFailurePopup();
        return;
    }
    art_->gotoAndStop(1);
    addChild(art_);
    background_ = art_->getChildByName("bg_mc");
    header_ = art_->getChildByName("header");
    auto header = container(header_);
    if (header) {
        std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
        const auto label = r51core::managers::I18nManager::instance().getGenericText(ACCEPT_ALL);
        acceptAll_ = ui::VessButton::createFromChild(
            header.get(), ACCEPT_ALL, "label_tf", label, true,
            [this, weak](platform::Event&) {
                if (auto self = weak.lock(); self && !isDisposed()) {
                    onAcceptAll();
                }
            },
            "", "", true);
        // Hidden and not just left unmade: the button is part of the header's art and would show
        // without its handler.
        if (acceptAll_ && !showsAcceptAll()) {
            acceptAll_->setVisible(false);
        }
        title_ = ui::GameText::createFromChild(header.get(), "title_tf");
        numMessages_ = header->getChildByName("numMessages");
        count_ = ui::GameText::createFromChild(container(numMessages_).get(), "num_messages_tf");
    }
    // Stands in for the authored text until the tiles are built and the real count is set below.
    if (count_) {
        count_->setText("0");
    }
    if (title_) {
        // Taken before the text changes: the authored width is the limit for a long category name.
        const double width = title_->width();
        title_->setText(categoryStr_);
        (void)ui::GameText::shrinkTextSizeToWidth(*title_, width);
        if (numMessages_) {
            // Must follow the shrinking, because it uses the width of the text as finally drawn. A
            // title at 20 with text 100 wide and a scaled gap of 10 puts the count at 130.
            numMessages_->setX(title_->x() + title_->textWidth() + COUNT_GAP * scaleFactor);
        }
    }

    column_ = create<ui::ColumnContainer>(nullptr, r51core::ui::Align::TOP);
    column_->setHAlign(r51core::ui::Align::CENTER_X);
    // As wide as the art, so that centring the tiles in the column centres them on the background.
    column_->setExplicitWidth(art_->width());
    std::shared_ptr<MessageTile> last;
    for (const auto& message : messages_) {
        // A virtual call, so a subclass chooses the tile's class while the order, the divider rule
        // and the count stay the same.
        auto tile = initMessageTile();
        tile->render(message);
        column_->addChild(tile);
        last = tile;
    }
    // A divider separates a tile from the next one, so the last tile has none; neither has a
    // single tile.
    if (last) {
        last->showDivider(false);
    }
    if (count_) {
        count_->setText(std::to_string(messages_.size()));
    }
    addChild(column_);
    invalidate();
}

std::shared_ptr<MessageTile> MessagesHolder::initMessageTile() {
    return create<MessageTile>();
}

// Children that are not message tiles are left out. The result holds its own references, so a
// caller can go through it while the column changes; it is empty before the art arrives and after
// dispose().
std::vector<std::shared_ptr<MessageTile>> MessagesHolder::tiles() const {
    std::vector<std::shared_ptr<MessageTile>> out;
    if (!column_) {
        return out;
    }
    for (int i = 0; i < column_->numChildren(); ++i) {
        if (auto tile = std::dynamic_pointer_cast<MessageTile>(column_->getChildAt(i))) {
            out.push_back(std::move(tile));
        }
    }
    return out;
}

void MessagesHolder::updateLayout() {
    UIComponentSprite::updateLayout();
    if (!art_ || !column_) {
        return;
    }
    // Without a header the column starts at 0.
    const double headerBottom = header_ ? header_->y() + header_->height() : 0;
    column_->setY(headerBottom);
    if (background_) {
        // Covers header and column together: a header ending at 40 and a column of 200 give 240.
        // The floor of 1 keeps the height from becoming 0 when there is neither a header nor a
        // tile.
        background_->setHeight(std::max(headerBottom + column_->height(), 1.0));
    }
}

// Counted from the column's bottom edge plus a scaled gap, so holders stacked by their height stay
// apart. Until the column exists the base's height is used.
double MessagesHolder::height() const {
    const double content = column_ ? column_->y() + column_->height() : UIComponentSprite::height();
    return content + PADDING_BETWEEN_TILES * scaleFactor;
}

void MessagesHolder::onAcceptAll() {
    if (messages_.empty()) {
        return;
    }
    // Other holders send their whole list as one request under their own type.
    if (type_ != AppRequestTypeEnum::GIFT) {
        sendAcceptAll(type_, messages_);
        return;
    }
    // Gifts in return first, then the gifts; a group without entries sends nothing.
    for (const auto code : {AppRequestTypeEnum::REVGIFT, AppRequestTypeEnum::GIFT}) {
        RequestList group;
        // One request carries one type, so the mixed list is split by each message's own type.
        // Three gifts in return and two gifts make two requests, of three ids and then two. A null
        // entry falls into neither group.
        std::copy_if(messages_.begin(), messages_.end(), std::back_inserter(group),
                     [code](const RequestPtr& r) { return r && r->request_type == code; });
        if (!group.empty()) {
            sendAcceptAll(code, group);
        }
    }
}

void MessagesHolder::sendAcceptAll(std::int32_t requestType, const RequestList& group) {
    // Held by value: a reply after the tab has gone still sends the replies and announces them.
    ProcessRequest::send(
        AppRequestSubAction::ACCEPT, requestType, idsOf(group),
        [holderType = type_, entries = messages_,
         count = static_cast<std::int32_t>(group.size())](const ProcessRequest::TransportPtr& reply) {
            ProcessRequest::updateFriends(reply);
            MessageCenterManager::instance().reportAccepted(count);
            repliesAndAnnouncement(holderType, entries);
        });
}

void MessagesHolder::dispose() {
    // A second call does nothing, so the tiles are not disposed twice or the art released twice.
    if (isDisposed()) {
        return;
    }
    // The tiles go first, while the column can still list them. The art is released only after the
    // base has been disposed.
    for (const auto& tile : tiles()) {
        tile->dispose();
    }
    if (column_) {
        column_->dispose();
    }
    UIComponentSprite::dispose();
    if (art_) {
        releaseAsset(art_);
        art_.reset();
    }
    // From here on tiles() is empty and a late updateLayout() returns without touching anything of
    // this class.
    column_.reset();
}

} // namespace vess::messagecenter

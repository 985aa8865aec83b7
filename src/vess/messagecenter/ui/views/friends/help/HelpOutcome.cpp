/*
 * Carries the results of a help into the rest of the game, apart from any view. Replies for one
 * friend are turned into an inventory update or a craft event, while replies for all friends are
 * passed to the reply queue of the sending side. The functions keep no reference to a tile or tab,
 * so a callback can use them after its view has closed. Running counts are kept alongside and can
 * be read as one line of text.
 */
#include "vess/messagecenter/ui/views/friends/help/HelpOutcome.h"

#include <memory>
#include <vector>

#include "backend/VO/InventoryVO.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/messagecenter/AppRequestTypeEnum.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageCenterSender.h"
#include "vess/ui/VessPopupTemplateSmall.h"

namespace vess::messagecenter::friends::help {

namespace {

// Turns a missing reply and a payload that is not an object into the same empty value, so callers
// have one isObject() test to make.
platform::amf::Value payloadOf(const HelpOutcome::TransportPtr& reply) {
    return reply && reply->payload.isObject() ? reply->payload : platform::amf::Value();
}

// The reply queue of the game's sending side; null where another side (or none) is handed in.
ReplyNotifications* replies() {
    // The cast gives null both for no sender and for one of another type. The result points into
    // the manager's sender, so it is used at once and not stored.
    auto* sender = dynamic_cast<MessageCenterSender*>(MessageCenterManager::instance().sending().get());
    return sender != nullptr ? &sender->replies() : nullptr;
}

} // namespace

// Reads the item keys from the reply and hands them to the island manager. The help is counted
// first, whatever the reply contains.
void HelpOutcome::applyInventory(const TransportPtr& reply) {
    countHelp();
    const platform::amf::Value list =
        payloadOf(reply).isObject() ? payloadOf(reply).get("userInventoryVOList") : platform::amf::Value();
    std::vector<std::string> keys;
    // A list that is not an array gives no passes, and entries that can't be read are left out:
    // three entries with one unreadable give two keys. The update below is made even with no keys.
    for (std::size_t i = 0; list.isArray() && i < list.size(); ++i) {
        if (const auto item = backend::VO::InventoryVO::from(list.at(i))) {
            keys.push_back(backend::VO::textOf(item->item_type_key));
        }
    }
    managers::DavaveIslandManager::instance().updateSocialInkInfo(keys);
}

// Announces the crafts on the global bus. The event goes out even when the reply has no usable
// payload, so its listeners have to accept an empty value.
void HelpOutcome::applyCrafts(const TransportPtr& reply) {
    countHelp();
    const platform::amf::Value payload = payloadOf(reply);
    events::CraftTimerUpdateEvent event(events::CraftTimerUpdateEvent::CRAFT_FRIEND_SPEED_UP_EVENT, 0,
                                        payload.isObject() ? payload.get("userCraftList")
                                                           : platform::amf::Value());
    r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
}

void HelpOutcome::sendFriendLadderNotification(const std::string& socialId, const std::string& viralType,
                                               const std::string& param) {
    auto* queue = replies();
    // Without a queue the notice is logged and given up, and notices_ stays as it was.
    if (queue == nullptr) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "HelpOutcome",
                                   "no sending side: the help notice to " + socialId + " is dropped");
        return;
    }
    // The queue leaves out a friend at the help notices' limit; only what it takes is counted.
    if (!MessageCenterManager::instance().isUserInRequestExcludeIds(AppRequestTypeEnum::HELPNOTIF,
                                                                    socialId)) {
        ++notices_;
    }
    queue->sendFriendLadderNotification({socialId}, viralType, param);
}

// Counts as one help however many friends it reached. Without a queue the count is all that
// happens.
void HelpOutcome::onFillAllSuccess(const TransportPtr& reply) {
    countHelp();
    if (auto* queue = replies()) {
        queue->onFillAllSuccess(reply);
    }
}

void HelpOutcome::onSpeedAllSuccess(const TransportPtr& reply) {
    countHelp();
    if (auto* queue = replies()) {
        // It also hands the crafting slots on.
        queue->onSpeedAllSuccess(reply);
    }
}

// Shows the same general message for each kind of failed help. It touches no row or tab, which is
// why failure callbacks can call it before checking that their view is alive.
void HelpOutcome::showServerError() {
    auto& texts = r51core::managers::I18nManager::instance();
    auto popup = r51core::ui::UIComponent::create<ui::VessPopupTemplateSmall>();
    popup->configureMessage(texts.getTextByKeyAndGroup("server_error_body", "generic"),
                            texts.getTextByKeyAndGroup("server_error_title", "generic"));
    r51core::popups::PopupManager::instance().displayIndependantPopup(popup);
}

// Gives one line such as "helping: helped 3, notices 2, visited 1".
std::string HelpOutcome::status() {
    return "helping: helped " + std::to_string(helped_) + ", notices " + std::to_string(notices_) +
           ", visited " + std::to_string(visited_);
}

// Sets back the three numbers that status() prints, and nothing else.
void HelpOutcome::resetCounts() {
    helped_ = 0;
    notices_ = 0;
    visited_ = 0;
}

} // namespace vess::messagecenter::friends::help

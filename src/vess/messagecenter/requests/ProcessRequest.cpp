/*
 * Sends the answer to requests of one type to the backend, and passes the friend lists found in a
 * reply on to the social networks manager. The two functions share no state; updateFriends() takes
 * the kind of reply that send() hands to its success callback.
 */
#include "vess/messagecenter/requests/ProcessRequest.h"

#include "backend/VessDataManager.h"
#include "platform/amf/Value.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/backend/VO/TransportVO.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/messagecenter/AppRequestTypeEnum.h"
#include "vess/messagecenter/MessageCenterManager.h"

namespace vess::messagecenter {

void ProcessRequest::send(std::string_view subAction, std::int32_t requestType, const std::string& ids,
                          std::function<void(const TransportPtr&)> onSuccess) {
    // The four values at the end are positional, so their order matters. subAction is copied into
    // a string here, and the failure handler captures just the type number.
    backend::VessDataManager::instance().send(
        MessageCenterManager::PROCESS_REQUEST, std::move(onSuccess),
        [requestType](const TransportPtr&) {
            r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "ProcessRequest",
                                       "answering requests of type " + std::to_string(requestType) +
                                           " failed; they stay listed");
        },
        {platform::amf::Value(std::string(AppRequestAction::ACCEPT_SEND_ALL)),
         platform::amf::Value(std::string(subAction)), platform::amf::Value(requestType),
         platform::amf::Value(ids)});
}

void ProcessRequest::updateFriends(const TransportPtr& reply) {
    if (!reply) {
        return;
    }
    const auto neighbours = reply->payload.get("userServerInfoForNeighborsVOList");
    const auto players = reply->payload.get("userPlayerDetailsList");
    // The lists are used as a pair: if either is missing, the friends data stays as it was.
    if (!neighbours.isNullish() && !players.isNullish()) {
        managers::UserSocialNetworksManager::instance().updateFriendsData(neighbours, players);
    }
}

} // namespace vess::messagecenter

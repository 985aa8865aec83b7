/*
 * Supplies the community network with its users from two asynchronous sources, neighbours and
 * strangers. The constructor asks the data manager for neighbours straight away once the second
 * phase is ready, else it waits for the phase event and then asks. Strangers are requested through
 * getRandomUsersFromServer, which defers the send by one task and keeps both callbacks for the
 * retries. The ids of outstanding work and the alive_ flag are shared state: dispose withdraws
 * what it can by id, and the flag silences answers that can no longer be withdrawn.
 */
#include "vess/managers/VessMockNetwork.h"

#include "backend/ServiceEnum.h"
#include "backend/VessDataManager.h"
#include "korvex/KorvexHub.h"
#include "korvex/logging/FormattedLogger.h"
#include "platform/core/MainLoop.h"
#include "r51core/events/P1DataEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/managers/UserInitialDataManager.h"

namespace vess::managers {

using platform::amf::Value;
using r51core::social::SocialUserVO;

VessMockNetwork::VessMockNetwork() {
    if (UserInitialDataManager::instance().isP2Ready()) {
        takeNeighboursNow();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    p2Listener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        r51core::events::P1DataEvent::P2_DATA_ARRIVED, [this, alive](platform::Event&) {
            if (alive.expired()) {
                return;
            }
            // Once: the bus may hold this listener while it runs, so it is removed first.
            r51core::managers::GlobalEventManager::instance().removeEventListener(p2Listener_);
            takeNeighboursNow();
        });
}

VessMockNetwork::~VessMockNetwork() {
    VessMockNetwork::dispose();
}

void VessMockNetwork::takeNeighboursNow() {
    std::weak_ptr<bool> alive = alive_;
    // Shared with the callback because it may run inside giveMe, before the id exists, or long
    // after this method has returned. It also limits the delivery to one.
    auto taken = std::make_shared<bool>(false);
    auto& data = UserInitialDataManager::instance();
    // After the second phase the data manager answers at once, before it returns the id; the
    // registration would stay and hand the neighbours out again, so it is withdrawn here.
    const auto id =
        data.giveMe(UserInitialDataManager::USER_NEIGHBORS, [this, alive, taken](const Value& neighbours) {
            if (alive.expired() || *taken) {
                return;
            }
            *taken = true;
            // In an immediate answer neighboursId_ is still 0, so this touches at most the phase
            // listener; in a late answer it withdraws the registration too.
            stopNeighbourWait();
            takeNeighbours(neighbours);
        });
    if (*taken) {
        data.removeMe(UserInitialDataManager::USER_NEIGHBORS, id);
    } else {
        // Kept only while the answer is outstanding, so 0 means there is nothing to withdraw.
        neighboursId_ = id;
    }
}

void VessMockNetwork::stopNeighbourWait() {
    if (neighboursId_ != 0) {
        UserInitialDataManager::instance().removeMe(UserInitialDataManager::USER_NEIGHBORS, neighboursId_);
        neighboursId_ = 0;
    }
    if (p2Listener_.active()) {
        r51core::managers::GlobalEventManager::instance().removeEventListener(p2Listener_);
    }
}

// Can run more than once: each id is zeroed after use, so the destructor's call after an explicit
// dispose finds nothing left to cancel.
void VessMockNetwork::dispose() {
    stopNeighbourWait();
    if (pendingTask_ != 0) {
        platform::MainLoop::instance().cancel(pendingTask_);
        pendingTask_ = 0;
    }
    // A call already out answers into nothing.
    *alive_ = false;
    // The old flag loses its last owner here, so callbacks holding a weak pointer to it find it
    // expired, while calls made from now on get a live one.
    alive_ = std::make_shared<bool>(true);
    onStrangersSuccess_ = nullptr;
    onStrangersFailure_ = nullptr;
}

r51core::social::SocialUserVOPtr VessMockNetwork::getDefaultFriendSocialUserVO() {
    auto user = std::make_shared<SocialUserVO>();
    user->socialId = DEFAULT_NEIGHBOR_ID;
    user->snType = 8;
    user->name = r51core::managers::I18nManager::instance().getGenericText("FRIEND");
    user->picture = DEFAULT_FRIEND_IMAGE;
    user->installed = true;
    user->isFake = true;
    return user;
}

void VessMockNetwork::getRandomUsersFromServer(StrangersSuccess onSuccess, StrangersFailure onFailure) {
    onStrangersSuccess_ = std::move(onSuccess);
    onStrangersFailure_ = std::move(onFailure);
    // A newer request replaces the callbacks above and takes over the single task slot, so a
    // queued start or retry of the earlier one must not fire as well.
    if (pendingTask_ != 0) {
        platform::MainLoop::instance().cancel(pendingTask_);
    }
    // Out of the login call: the caller sees the login started before any answer.
    pendingTask_ = platform::MainLoop::instance().callAfter(0, [this] {
        pendingTask_ = 0;
        sendStrangersCall();
    });
}

void VessMockNetwork::afterLoginStarted() {
    (*friends_)[DEFAULT_NEIGHBOR_ID] = getDefaultFriendSocialUserVO();
}

void VessMockNetwork::sendStrangersCall() {
    std::weak_ptr<bool> alive = alive_;
    backend::VessDataManager::instance().send(
        backend::ServiceEnum::GET_RANDOM_USERS,
        [this, alive](const r51core::backend::VO::TransportVOPtr& reply) {
            // The callback is tested too, since dispose clears it.
            if (alive.expired() || !*alive.lock() || !onStrangersSuccess_) {
                return;
            }
            // A missing reply is passed on as an empty Value, so the requester still gets its
            // answer.
            onStrangersSuccess_(reply ? reply->payload : Value());
        },
        [this, alive](const r51core::backend::VO::TransportVOPtr&) {
            if (alive.expired() || !*alive.lock()) {
                return;
            }
            korvex::KorvexHub::log().warn("VessMockNetwork", "%s failed; asking again in %s ms",
                                          std::string(backend::ServiceEnum::GET_RANDOM_USERS), RETRY_MS);
            // Runs on every failed attempt: two failures and then a success give two failure calls
            // and one success call, with the same stored callbacks.
            if (onStrangersFailure_) {
                onStrangersFailure_();
            }
            // Uses the same slot as the zero-delay start, so dispose or a new request cancels a
            // waiting retry.
            pendingTask_ = platform::MainLoop::instance().callAfter(RETRY_MS, [this] {
                pendingTask_ = 0;
                sendStrangersCall();
            });
        });
}

} // namespace vess::managers

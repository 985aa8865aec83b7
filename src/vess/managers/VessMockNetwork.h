#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "r51core/social/MockNetwork.h"

namespace vess::managers {

// The game's community network: the neighbours from the second start-up data phase, the default
// friend "2", and strangers from "appRequest.getRandomCommunityUsers". A strangers call that fails
// is retried RETRY_MS later until it answers, so the login is never left silent for the run.
class VessMockNetwork : public r51core::social::MockNetwork {
public:
    static constexpr double RETRY_MS = 30000;

    VessMockNetwork();
    ~VessMockNetwork() override;

    // Unregisters from "userNeighbors" and stops the pending call and retry.
    void dispose() override;

    // "FRIEND", the default friend image, installed, a placeholder.
    [[nodiscard]] static r51core::social::SocialUserVOPtr getDefaultFriendSocialUserVO();

protected:
    void getRandomUsersFromServer(StrangersSuccess onSuccess, StrangersFailure onFailure) override;
    void afterLoginStarted() override;

private:
    void sendStrangersCall();

    void takeNeighboursNow();
    void stopNeighbourWait();

    std::uint64_t neighboursId_ = 0;
    platform::ListenerHandle p2Listener_;
    // The zero-delay start of the strangers call, then its 30 s retries.
    std::uint64_t pendingTask_ = 0;
    StrangersSuccess onStrangersSuccess_;
    StrangersFailure onStrangersFailure_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vess::managers

#pragma once

#include <cstdint>

#include "r51core/social/MockNetwork.h"

namespace vess::managers {

// The game's community network: the neighbours from the second start-up data phase, the default
// friend "2", and strangers from "appRequest.getRandomCommunityUsers". A strangers call that fails
// is retried RETRY_MS later until it answers, so the login is never left silent for the run.
class VessMockNetwork : public r51core::social::MockNetwork {
public:
    static constexpr const char* RANDOM_USERS_COMMAND = "appRequest.getRandomCommunityUsers";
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
    void listenForNeighbours();
    void sendStrangersCall();

    std::uint64_t neighboursId_ = 0;
    std::uint64_t p2Listener_ = 0;
    std::uint64_t pendingTask_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace vess::managers

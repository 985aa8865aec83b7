#pragma once

#include <functional>

#include "platform/core/Singleton.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "vess/managers/util/PhaseCallRetry.h"

namespace vess::managers {

// The first start-up call, "user.getP0Data": the player's A/B test shards, with the resend rule and
// the refresh popup of the start-up calls. Its answer lets the start-up load the static data.
class UserP0DataManager : public platform::Singleton<UserP0DataManager> {
    friend Singleton;

public:
    static constexpr const char* P0_COMMAND = "user.getP0Data";

    // Sends P0; `callback` runs once, when the first answer is taken (a failure record counts).
    void getUserP0Data(std::function<void()> callback);
    // Starts the A/B static-data manager with `callback`.
    void initializeP0DataManagers(std::function<void()> callback);
    // The P0 state belongs to the static-data registry's start-up: its reset runs this one, so that
    // the next start-up's P0 answer is taken.
    void reset();

    [[nodiscard]] bool p0DataReady() const { return p0DataReady_; }
    [[nodiscard]] int attemptNum() const { return retry_.attemptNum(); }

    // The handler of the P0 answer, success and failure alike.
    void onP0Reply(const r51core::backend::VO::TransportVOPtr& reply);

    UserP0DataManager(const UserP0DataManager&) = delete;
    UserP0DataManager& operator=(const UserP0DataManager&) = delete;

private:
public:
    explicit UserP0DataManager(Token);

private:
    void send();

    std::function<void()> callback_;
    std::function<void()> managersCallback_;
    bool p0DataReady_ = false;
    util::PhaseCallRetry retry_;
};

} // namespace vess::managers

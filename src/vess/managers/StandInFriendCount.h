#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"

namespace vess::managers {

// The score of the hub's social building until the friends data of the social networks exists.
// The friends data reports the friend count of its details reply, its built-in default friend
// included; this stand-in counts the friends the client does know of: every friend the hub
// record has named as a helper since the start, plus that default friend. It reports at the start
// and after every applied hub record, so the hub button's badge counts the social building as
// soon as friends have helped. The friends data replaces it (and its start-up row) when it lands.
class StandInFriendCount : public platform::Singleton<StandInFriendCount> {
    friend Singleton;

public:
    static constexpr const char* SOCIAL_BUILDING = "davave_social";

    // Forgets the friends seen, reports the hub manager's helpers now and after every
    // "davave_update_event" of the hub sync.
    void start();
    // The friend count last reported; 0 before the first report.
    [[nodiscard]] std::int32_t friendCount() const { return friendCount_; }
    // The user ids that count made: the helpers seen and, once reported, the default friend. The
    // social building's upgrade names them, so the server counts what the client counted.
    [[nodiscard]] std::vector<std::string> friendUserIds() const;
    void reset();

    StandInFriendCount(const StandInFriendCount&) = delete;
    StandInFriendCount& operator=(const StandInFriendCount&) = delete;

private:
public:
    explicit StandInFriendCount(Token) {}

private:
    void report();

    std::set<std::string> seen_;
    std::int32_t friendCount_ = 0;
    platform::ScopedListener updates_;
};

} // namespace vess::managers

/*
 * Collects helper ids from the hub into a set and reports its size plus one as the social
 * building's score. `start` must run first, as it subscribes to the hub updates that trigger later
 * reports.
 */
#include "vess/managers/StandInFriendCount.h"

#include "r51core/social/MockNetwork.h"
#include "vess/managers/DavaveInfoSyncManager.h"
#include "vess/managers/DavaveIslandManager.h"

namespace vess::managers {

namespace {

// The friends data always holds one friend of its own, the mock network's default friend.
constexpr std::int32_t DEFAULT_FRIENDS = 1;

} // namespace

void StandInFriendCount::start() {
    seen_.clear();
    friendCount_ = 0;
    updates_ = DavaveInfoSyncManager::instance().addEventListener(DavaveInfoSyncManager::DAVAVE_UPDATE_EVENT,
                                                                  [this](platform::Event&) { report(); });
    report();
}

void StandInFriendCount::report() {
    auto& hub = DavaveIslandManager::instance();
    for (const auto* helpers : {&hub.craftHelpers(), &hub.socialHelpers()}) {
        for (const auto& userId : *helpers) {
            if (!userId.empty()) {
                // Ids pile up across reports and count once: craft helpers a and b with social
                // helpers b and c make 3, reported as 4.
                seen_.insert(userId);
            }
        }
    }
    friendCount_ = static_cast<std::int32_t>(seen_.size()) + DEFAULT_FRIENDS;
    hub.upgradeDavaveIslandStructure(SOCIAL_BUILDING, friendCount_);
}

std::vector<std::string> StandInFriendCount::friendUserIds() const {
    // Zero can only mean that nothing was reported yet, since a report gives at least 1.
    if (friendCount_ == 0) {
        return {};
    }
    std::vector<std::string> ids(seen_.begin(), seen_.end());
    ids.emplace_back(r51core::social::MockNetwork::DEFAULT_NEIGHBOR_ID);
    return ids;
}

void StandInFriendCount::reset() {
    updates_ = platform::ScopedListener();
    seen_.clear();
    friendCount_ = 0;
}

} // namespace vess::managers

#include "vess/managers/StandInFriendCount.h"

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
                seen_.insert(userId);
            }
        }
    }
    friendCount_ = static_cast<std::int32_t>(seen_.size()) + DEFAULT_FRIENDS;
    hub.upgradeDavaveIslandStructure(SOCIAL_BUILDING, friendCount_);
}

void StandInFriendCount::reset() {
    updates_ = platform::ScopedListener();
    seen_.clear();
    friendCount_ = 0;
}

} // namespace vess::managers

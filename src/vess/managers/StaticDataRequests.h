#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "vess/managers/VessXmlStaticDataManager.h"

namespace vess::managers {

// A manager's waiting requests for static-data tables, one per table type, so that a reset can
// withdraw every request still waiting and no late table reaches a manager that started again.
class StaticDataRequests {
public:
    using Records = VessXmlStaticDataManager::RecordListPtr;

    StaticDataRequests() = default;
    StaticDataRequests(const StaticDataRequests&) = delete;
    StaticDataRequests& operator=(const StaticDataRequests&) = delete;

    // Asks for the table of `type`; `(owner->*handler)(rows)` runs when it is there.
    template <class Owner>
    void request(std::string_view type, Owner* owner, void (Owner::*handler)(const Records&)) {
        // The registry may answer inside `giveMe`; only a request still waiting afterwards is kept.
        auto answered = std::make_shared<bool>(false);
        const std::string key(type);
        const auto id = VessXmlStaticDataManager::instance().giveMe(
            type, [this, answered, key, owner, handler](const Records& rows) {
                *answered = true;
                waiting_.erase(key);
                (owner->*handler)(rows);
            });
        if (!*answered) {
            waiting_[key] = id;
        }
    }

    // Withdraws every request still waiting.
    void withdraw() {
        auto pending = std::move(waiting_);
        waiting_.clear();
        for (const auto& [type, id] : pending) {
            VessXmlStaticDataManager::instance().removeMe(type, id);
        }
    }

private:
    std::map<std::string, VessXmlStaticDataManager::CallbackId> waiting_;
};

} // namespace vess::managers

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/core/EventDispatcher.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/events/DavaveUpgradeEvent.h"

namespace vess::testing {

// Hears every hub building score reported to the hub island manager ("upgrade_event"), in order.
class HubScoreRecorder {
public:
    using OnReport = std::function<void(const std::string& key, std::int32_t score)>;

    explicit HubScoreRecorder(OnReport onReport) : onReport_(std::move(onReport)) { listen(); }
    // The global bus may have been reset since: listening again is harmless.
    void listen() {
        listener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            events::DavaveUpgradeEvent::UPGRADE_EVENT, [this](platform::Event& e) {
                if (const auto* report = dynamic_cast<const events::DavaveUpgradeEvent*>(&e)) {
                    onReport_(report->structureKey, report->score);
                }
            });
    }

private:
    OnReport onReport_;
    platform::ScopedListener listener_;
};

} // namespace vess::testing

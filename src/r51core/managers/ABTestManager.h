#pragma once

#include "platform/amf/Value.h"
#include "platform/core/Singleton.h"

namespace r51core::managers {

// The player's A/B test values by key, from the P0 data.
class ABTestManager : public platform::Singleton<ABTestManager> {
    friend Singleton;

public:
    [[nodiscard]] const platform::amf::Value& abTestShardList() const { return shards_; }
    // Stores the list and marks the holder ready.
    void setAbTestShardList(platform::amf::Value list) {
        shards_ = std::move(list);
        ready_ = true;
    }
    // The key's value when ready and the list has the key as its own member; else null.
    [[nodiscard]] platform::amf::Value getABTestValueByKey(const std::string& key) const;
    [[nodiscard]] bool isReady() const { return ready_; }
    void initialize() {}
    void reset() {
        ready_ = false;
        shards_ = platform::amf::Value(nullptr);
    }

private:
    ABTestManager() = default;
    platform::amf::Value shards_ = platform::amf::Value(nullptr);
    bool ready_ = false;
};

} // namespace r51core::managers

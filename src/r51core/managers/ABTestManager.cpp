#include "r51core/managers/ABTestManager.h"

#include "platform/core/ProcessReset.h"

namespace r51core::managers {

ABTestManager& ABTestManager::instance() {
    static ABTestManager manager;
    [[maybe_unused]] static const bool tracked =
        platform::ProcessReset::track("r51core::managers::ABTestManager", [] { manager.reset(); });
    return manager;
}

platform::amf::Value ABTestManager::getABTestValueByKey(const std::string& key) const {
    if (!ready_ || shards_.isNullish() || !shards_.has(key)) {
        return platform::amf::Value(nullptr);
    }
    return shards_.get(key);
}

} // namespace r51core::managers

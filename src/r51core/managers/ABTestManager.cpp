/*
 * Answers a lookup with null until a list is stored, and also when the key is absent, so a stored
 * null looks the same as a missing key.
 */
#include "r51core/managers/ABTestManager.h"

namespace r51core::managers {

platform::amf::Value ABTestManager::getABTestValueByKey(const std::string& key) const {
    if (!ready_ || shards_.isNullish() || !shards_.has(key)) {
        return platform::amf::Value(nullptr);
    }
    return shards_.get(key);
}

} // namespace r51core::managers

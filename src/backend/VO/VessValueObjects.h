#pragma once

#include <memory>

#include "platform/amf/AmfRecord.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/Value.h"

namespace backend::VO {

// The class aliases of the game's records: "com.tovrin.backend.VO.<Name>" for 59 record types under
// 60 aliases (`PromotionalEventVO` is also known as "...PromotionEventVO"). A binding holds in both
// directions for every AMF decoding and encoding of the process, so the data manager registers the
// table once, before the first reply or static-data file is read.
class VessValueObjects {
public:
    static constexpr int GAME_ALIAS_COUNT = 60;

    static void registerGameAliases(platform::amf::ClassAliasRegistry& registry);
    // The ad-zone record "r51core.nativeExtensions.Burstly.BurstlyInfoVO", which the framework's data
    // manager registers with its own aliases.
    static void registerAdZoneAlias(platform::amf::ClassAliasRegistry& registry);

    // The record of a typed object whose alias is registered; null for anything else: an unknown
    // alias stays an anonymous object, never a record type.
    [[nodiscard]] static std::shared_ptr<platform::amf::AmfRecord> toRecord(
        const platform::amf::Value& value,
        const platform::amf::ClassAliasRegistry& registry = platform::amf::ClassAliasRegistry::instance());
};

} // namespace backend::VO

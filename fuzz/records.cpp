// An AMF value (AMF0, AMF3 behind the switch marker) into the registered record types, the way a
// reply or a static-data row becomes one: the value itself and each value it holds directly, typed
// under any alias or anonymous. The first byte picks four of the types, one after another in the
// registry's order (so that a run stays quick, and every type is reached); the value's own alias
// adds its type. Reading never throws or crashes; what a record read writes out as a value that a
// fresh record of its type reads back to the same value, and each field answers by name what the
// written value holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "QuickSchedule.h"
#include "backend/VO/VessValueObjects.h"
#include "platform/amf/Amf0Reader.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/amf/DecodeError.h"
#include "platform/core/DebugOutput.h"
#include "r51/assetdata/data/BundleAliases.h"
#include "r51core/backend/VO/ClientErrorVO.h"
#include "r51core/backend/VO/ServerStatusVo.h"
#include "r51core/backend/VO/ServiceMetaCollectionVo.h"
#include "r51core/backend/VO/ServiceMetaVo.h"
#include "r51core/backend/VO/TransportVO.h"

using platform::amf::Value;

namespace {

platform::amf::ClassAliasRegistry& registry() {
    static platform::amf::ClassAliasRegistry& r = [] {
        platform::DebugOutput::setSink([](std::string_view) {});
        auto& reg = platform::amf::ClassAliasRegistry::instance();
        r51core::backend::VO::ServerStatusVo::registerAlias(reg);
        r51core::backend::VO::ServiceMetaCollectionVo::registerAlias(reg);
        r51core::backend::VO::ServiceMetaVo::registerAlias(reg);
        r51core::backend::VO::ClientErrorVO::registerAlias(reg);
        r51core::backend::VO::TransportVO::registerAlias(reg);
        backend::VO::VessValueObjects::registerAdZoneAlias(reg);
        backend::VO::VessValueObjects::registerGameAliases(reg);
        r51::assetdata::data::BundleAliases::registerAll(reg);
        return std::ref(reg);
    }();
    return r;
}

void intoEveryRecord(const Value& value, const std::vector<std::string>& aliases) {
    const auto& reg = registry();
    for (const auto& alias : aliases) {
        auto record = reg.createRecord(alias);
        if (!record) {
            continue; // an externalizable
        }
        record->readFrom(value);
        const Value written = record->toValue();
        auto again = reg.createRecord(alias);
        again->readFrom(written);
        if (!again->toValue().deepEquals(written)) {
            std::abort(); // a record reads its own value differently
        }
        for (const auto& name : record->fieldNames()) {
            if (!record->getField(name).deepEquals(written.get(name))) {
                std::abort();
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> all = registry().aliases();
    if (size < 1) {
        return 0;
    }
    Value value;
    try {
        platform::amf::Amf0Reader reader(data + 1, size - 1, &registry());
        value = reader.readValue();
    } catch (const platform::amf::DecodeError&) {
        return 0;
    }
    std::vector<std::string> aliases;
    for (std::size_t i = 0; i < 4; ++i) {
        aliases.push_back(all[(data[0] + i) % all.size()]);
    }
    if (value.isTypedObject() && registry().hasRecord(value.alias())) {
        aliases.push_back(value.alias());
    }
    intoEveryRecord(value, aliases);
    // The rows of a table and the members of a reply's payload.
    const std::size_t held = value.isArray() ? value.size() : value.propertyCount();
    for (std::size_t i = 0; i < held && i < 4; ++i) {
        intoEveryRecord(value.isArray() ? value.at(i) : value.valueAt(i), aliases);
    }
    return 0;
}

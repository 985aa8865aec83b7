/*
 * Holds the values and names of the SDK's enum types in one process-wide map and answers name and
 * membership questions from it. The first instance of a type fills its registry, so the static
 * lookups find nothing for a type before then. Afterwards instances carry just their type name and
 * number.
 */
#include "vxk/VXKEnum.h"

#include <map>

namespace vxk {

namespace {
// Two parallel lists: the name at an index belongs to the value at the same index, so both must
// grow together.
struct Registry {
    std::vector<std::int32_t> values;
    std::vector<std::string> names;
};
// Built once per process and never changed afterwards, so a process reset has nothing to undo.
std::map<std::string, Registry>& registries() {
    static std::map<std::string, Registry> r;
    return r;
}
} // namespace

VXKEnum::VXKEnum(const char* type, bool mask, std::int32_t value, const Table& table)
    : type_(type), mask_(mask), value_(value) {
    // A type that already has an entry skips its table, which keeps repeated construction from
    // adding duplicates. A value added by hand before the first instance would also make the table
    // be skipped.
    if (registries().count(type_) == 0) {
        for (const auto& [v, name] : table) {
            addEnumValue(type_, v, name);
        }
    }
}

void VXKEnum::addEnumValue(const std::string& type, std::int32_t value, std::string name) {
    auto& r = registries()[type];
    r.values.push_back(value);
    r.names.push_back(std::move(name));
}

std::optional<std::vector<std::int32_t>> VXKEnum::getValues(const std::string& type) {
    auto it = registries().find(type);
    if (it == registries().end()) {
        return std::nullopt;
    }
    return it->second.values;
}

std::optional<std::vector<std::string>> VXKEnum::getNativeStrings(const std::string& type) {
    auto it = registries().find(type);
    if (it == registries().end()) {
        return std::nullopt;
    }
    return it->second.names;
}

std::vector<std::int32_t> VXKEnum::values() const {
    return getValues(type_).value_or(std::vector<std::int32_t>{});
}

std::optional<std::string> VXKEnum::toNativeString() const {
    auto it = registries().find(type_);
    if (it == registries().end()) {
        return mask_ ? std::optional<std::string>("") : std::nullopt;
    }
    const Registry& r = it->second;
    if (!mask_) {
        // A plain enumeration uses the value as an index, so its table must list 0, 1, 2 and so on
        // without gaps. With CANCEL and OVERWRITE, 1 gives "OVERWRITE" and 2 gives no name.
        if (value_ < 0 || static_cast<std::size_t>(value_) >= r.names.size()) {
            return std::nullopt;
        }
        return r.names[static_cast<std::size_t>(value_)];
    }
    std::string joined;
    for (std::size_t i = 0; i < r.values.size(); ++i) {
        // A registered 0 shares no bit with anything, so its name never appears and a mask of 0
        // gives an empty text.
        if ((r.values[i] & value_) != 0) {
            joined += (joined.empty() ? "" : " | ") + r.names[i];
        }
    }
    return joined;
}

bool VXKEnum::contains(const VXKEnum& other) const {
    if (mask_) {
        return (value_ & other.value_) != 0;
    }
    for (std::int32_t v : values()) {
        if (v > other.value_) {
            return false;
        }
    }
    return true;
}

} // namespace vxk

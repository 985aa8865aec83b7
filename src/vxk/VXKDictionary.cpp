/*
 * Keeps typed entries in one map of VXKValue variants and converts the whole map to and from JSON.
 * A setter stores its value under the matching alternative and replaces any earlier entry for the
 * key; a null or wrong-kind value gives INVALID_ARGUMENT and leaves the map as it was. Getters go
 * through entry() and test the stored alternative, so a missing key and an entry of another kind
 * look alike to the caller.
 */
#include "vxk/VXKDictionary.h"

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "vxk/DataUtils.h"
#include "vxk/VXKAggregateStatus.h"
#include "vxk/VXKArray.h"
#include "vxk/VXKRequest.h"

namespace vxk {

using platform::amf::Value;

namespace {
VXKStatus ok() {
    return VXKStatus(VXKStatus::SUCCESS);
}
VXKStatus invalid() {
    return VXKStatus(VXKStatus::INVALID_ARGUMENT);
}
} // namespace

// The pointer leads into the map itself: it stays valid while other keys come and go, but not
// after this entry is removed.
const VXKValue* VXKDictionary::entry(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

// An absent value is refused, not treated as a removal: an earlier entry under the key stays.
VXKStatus VXKDictionary::setValue(const std::string& key, const std::optional<std::string>& value) {
    if (!value) {
        return invalid();
    }
    entries_[key] = *value;
    return ok();
}

std::optional<std::string> VXKDictionary::getValue(const std::string& key) const {
    const VXKValue* e = entry(key);
    if (e != nullptr) {
        if (const auto* s = std::get_if<std::string>(e)) {
            return *s;
        }
    }
    return std::nullopt;
}

// Numbers are held as double, which represents every 32-bit integer exactly. getValueAsInt looks
// for that alternative, so storing an int32 directly would make the value unreadable there.
VXKStatus VXKDictionary::setValueFromInt(const std::string& key, std::int32_t value) {
    entries_[key] = static_cast<double>(value);
    return ok();
}

// A stored 7.0 gives 7, while 7.5, the text "7" and a missing key all give 0. Use has() or
// getValueType() where a real 0 must be told apart.
std::int32_t VXKDictionary::getValueAsInt(const std::string& key) const {
    const VXKValue* e = entry(key);
    if (e != nullptr) {
        if (const auto* d = std::get_if<double>(e); d && isWholeInt32(*d)) {
            return static_cast<std::int32_t>(*d);
        }
    }
    return 0;
}

VXKStatus VXKDictionary::setValueFromDictionary(const std::string& key,
                                                std::shared_ptr<VXKDictionary> value) {
    if (!value) {
        return invalid();
    }
    // The pointer is converted to the base type because the variant holds objects as
    // VXKSerializable. The object is shared, so later changes by the caller show up in the
    // dictionary.
    entries_[key] = std::shared_ptr<VXKSerializable>(std::move(value));
    return ok();
}

std::shared_ptr<VXKDictionary> VXKDictionary::getValueAsDictionary(const std::string& key) const {
    const VXKValue* e = entry(key);
    return e ? valueAs<VXKDictionary>(*e) : nullptr;
}

VXKStatus VXKDictionary::setValueFromArray(const std::string& key, const Value& list) {
    if (!list.isArray()) {
        return invalid();
    }
    // The list is kept as a raw JSON value, apart from VXKArray objects: getValueAsArray finds it,
    // getValueAsVXKArray does not.
    entries_[key] = list;
    return ok();
}

std::optional<Value> VXKDictionary::getValueAsArray(const std::string& key) const {
    const VXKValue* e = entry(key);
    if (e != nullptr) {
        if (const auto* v = std::get_if<Value>(e); v && v->isArray()) {
            return *v;
        }
    }
    return std::nullopt;
}

VXKStatus VXKDictionary::setValueFromVXKArray(const std::string& key, std::shared_ptr<VXKArray> value) {
    if (!value) {
        return invalid();
    }
    entries_[key] = std::shared_ptr<VXKSerializable>(std::move(value));
    return ok();
}

std::shared_ptr<VXKArray> VXKDictionary::getValueAsVXKArray(const std::string& key) const {
    const VXKValue* e = entry(key);
    return e ? valueAs<VXKArray>(*e) : nullptr;
}

VXKStatus VXKDictionary::setValueFromRequest(const std::string& key, std::shared_ptr<VXKRequest> value) {
    if (!value) {
        return invalid();
    }
    entries_[key] = std::shared_ptr<VXKSerializable>(std::move(value));
    return ok();
}

std::shared_ptr<VXKRequest> VXKDictionary::getValueAsRequest(const std::string& key) const {
    const VXKValue* e = entry(key);
    return e ? valueAs<VXKRequest>(*e) : nullptr;
}

VXKStatus VXKDictionary::setValueAsVXKStatus(const std::string& key, const std::optional<VXKStatus>& value) {
    if (!value) {
        return invalid();
    }
    // A status is stored by value, unlike the aggregate status below, which is shared through a
    // pointer.
    entries_[key] = *value;
    return ok();
}

std::optional<VXKStatus> VXKDictionary::getValueAsVXKStatus(const std::string& key) const {
    const VXKValue* e = entry(key);
    if (e != nullptr) {
        if (const auto* s = std::get_if<VXKStatus>(e)) {
            return *s;
        }
    }
    return std::nullopt;
}

VXKStatus VXKDictionary::setValueAsVXKAggregateStatus(const std::string& key,
                                                      std::shared_ptr<VXKAggregateStatus> value) {
    if (!value) {
        return invalid();
    }
    entries_[key] = std::shared_ptr<VXKSerializable>(std::move(value));
    return ok();
}

std::shared_ptr<VXKAggregateStatus>
VXKDictionary::getValueAsVXKAggregateStatus(const std::string& key) const {
    const VXKValue* e = entry(key);
    return e ? valueAs<VXKAggregateStatus>(*e) : nullptr;
}

VXKStatus VXKDictionary::remove(const std::string& key) {
    entries_.erase(key);
    return ok();
}

std::string VXKDictionary::getValueType(const std::string& key) const {
    const VXKValue* e = entry(key);
    return e ? jsonKindOf(*e) : "undefined";
}

// The indent is four spaces per level, so level 2 gives eight; level must not be negative, since
// it becomes a string length. Entries come out in key order, whatever order they were stored in.
std::string VXKDictionary::toString(int level) const {
    if (entries_.empty()) {
        return "[VXKDictionary: empty]";
    }
    std::string indent(static_cast<std::size_t>(4 * level), ' ');
    std::string out = "[VXKDictionary]:\n";
    for (const auto& [key, value] : entries_) {
        out += indent + key + ": " + debugText(value, level) + "\n";
    }
    return out + "[end VXKDictionary]";
}

Value VXKDictionary::toJSONImpl() const {
    Value object = Value::object();
    for (const auto& [key, value] : entries_) {
        object.set(key, toJSONValue(value));
    }
    return object;
}

// Members are merged into the present entries: a key that is already there is replaced and other
// keys stay. The first factory error ends the read with INTERNAL_ERROR, and members read before it
// remain.
VXKStatus VXKDictionary::fromJSONImpl(Value& object) {
    for (const auto& [key, member] : object.properties()) {
        try {
            // The right side is evaluated before the map is indexed, so a member whose creation
            // throws leaves no empty entry under its key.
            entries_[key] = DataUtils::initializeFromObject(member);
        } catch (const platform::Error& e) {
            platform::trace("error is: " + e.message() + " " + e.stackTrace());
            return VXKStatus(VXKStatus::INTERNAL_ERROR);
        }
    }
    return ok();
}

} // namespace vxk

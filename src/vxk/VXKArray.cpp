/*
 * Holds a list of values whose kind is set by the first push, or by the first element when read
 * from JSON. The typed push methods reject null or zero input and then share push, which enforces
 * the kind. The typed getters never throw for a bad index or another type; they answer with none,
 * 0 or null. The JSON form wraps the elements in an object under JSON_ARRAY_DATA_KEY.
 */
#include "vxk/VXKArray.h"

#include "platform/core/DebugOutput.h"
#include "vxk/DataUtils.h"
#include "vxk/VXKRequest.h"
#include "vxk/VXKUser.h"

namespace vxk {

using platform::amf::Value;

VXKStatus VXKArray::push(const char* kind, VXKValue value) {
    // The first push fixes the kind. After a pushValue it is "String", so a pushUserValue is
    // refused and the array stays unchanged.
    if (kind_ && *kind_ != kind) {
        return VXKStatus(VXKStatus::INVALID_ARGUMENT);
    }
    kind_ = kind;
    elements_.push_back(std::move(value));
    return VXKStatus(VXKStatus::SUCCESS);
}

VXKStatus VXKArray::pushValue(const std::optional<std::string>& value) {
    if (!value) {
        return VXKStatus(VXKStatus::INVALID_ARGUMENT);
    }
    return push("String", *value);
}

VXKStatus VXKArray::pushInt(std::uint32_t value) {
    // Zero is refused because getIntAt uses 0 for an element it cannot give.
    if (value == 0) {
        return VXKStatus(VXKStatus::INVALID_ARGUMENT);
    }
    // A double holds every 32-bit integer exactly, so the conversion loses nothing.
    return push("int", static_cast<double>(value));
}

VXKStatus VXKArray::pushUserValue(std::shared_ptr<VXKUser> user) {
    if (!user) {
        return VXKStatus(VXKStatus::INVALID_ARGUMENT);
    }
    // The user is stored as its serializable base; getUserValueAt brings the derived type back.
    return push("VXKUser", std::shared_ptr<VXKSerializable>(std::move(user)));
}

VXKStatus VXKArray::pushRequestValue(std::shared_ptr<VXKRequest> request) {
    if (!request) {
        return VXKStatus(VXKStatus::INVALID_ARGUMENT);
    }
    return push("VXKRequest", std::shared_ptr<VXKSerializable>(std::move(request)));
}

std::optional<std::string> VXKArray::getValueAt(std::size_t index) const {
    if (index < elements_.size()) {
        if (const auto* s = std::get_if<std::string>(&elements_[index])) {
            return *s;
        }
    }
    return std::nullopt;
}

std::int32_t VXKArray::getIntAt(std::size_t index) const {
    if (index < elements_.size()) {
        if (const auto* d = std::get_if<double>(&elements_[index]); d && isWholeInt32(*d)) {
            return static_cast<std::int32_t>(*d);
        }
    }
    return 0;
}

std::shared_ptr<VXKUser> VXKArray::getUserValueAt(std::size_t index) const {
    return index < elements_.size() ? valueAs<VXKUser>(elements_[index]) : nullptr;
}

std::shared_ptr<VXKRequest> VXKArray::getRequestValueAt(std::size_t index) const {
    return index < elements_.size() ? valueAs<VXKRequest>(elements_[index]) : nullptr;
}

// An array that holds nothing but empty values counts as empty too, whereas toString tests for the
// absence of elements.
bool VXKArray::isEmpty() const {
    for (const auto& e : elements_) {
        if (!std::holds_alternative<std::monostate>(e)) {
            return false;
        }
    }
    return true;
}

std::string VXKArray::toString(int level) const {
    if (elements_.empty()) {
        return "[VXKArray: empty]";
    }
    // Four spaces per level, so level 2 indents by 8. The level must not be negative, as the cast
    // would make it a huge size.
    std::string indent(static_cast<std::size_t>(4 * level), ' ');
    std::string out =
        "[VXKArray of " + kind_.value_or("null") + ", size " + std::to_string(elements_.size()) + "]:\n";
    for (const auto& e : elements_) {
        out += indent + debugText(e, level) + "\n";
    }
    return out + "[end VXKArray]";
}

Value VXKArray::toJSONImpl() const {
    Value data = Value::array();
    for (const auto& e : elements_) {
        data.push(toJSONValue(e));
    }
    Value object = Value::object();
    object.set(JSON_ARRAY_DATA_KEY, data);
    return object;
}

VXKStatus VXKArray::fromJSONImpl(Value& object) {
    // The data is checked before anything is changed, so an object without an array leaves kind
    // and elements as they were.
    Value data = object.get(JSON_ARRAY_DATA_KEY);
    if (!data.isArray()) {
        platform::trace("no data for some reason?!?");
        return VXKStatus(VXKStatus::INVALID_ARGUMENT);
    }
    // Only the first element decides the kind. An object gives its type tag, so a list of users
    // tagged "VXKUser" accepts a later pushUserValue. An object without a text tag leaves the kind
    // open, and the next push sets it.
    Value first = data.size() > 0 ? data.at(0) : Value();
    if (first.isObject()) {
        Value tag = first.get(JSON_TYPE_KEY);
        kind_ = tag.isString() ? std::optional<std::string>(tag.stringRef()) : std::nullopt;
    } else if (first.isNumber()) {
        kind_ = "int";
    } else if (first.isString()) {
        kind_ = "String";
    } else {
        // Reached also for an empty array, whose first element counts as undefined. The kind is
        // kept and the read still succeeds. The traced words follow ActionScript's typeof, where
        // null is "object".
        platform::trace(std::string("no matching mType for: -> ") + (first.isUndefined() ? "undefined"
                                                                     : first.isNull()    ? "object"
                                                                     : first.isBoolean() ? "boolean"
                                                                                         : "object"));
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Each element is converted by its own content, not by the kind found above.
        VXKValue v = DataUtils::initializeFromObject(data.at(i));
        if (i < elements_.size()) {
            elements_[i] = std::move(v);
        } else {
            elements_.push_back(std::move(v));
        }
    }
    return VXKStatus(VXKStatus::SUCCESS);
}

} // namespace vxk

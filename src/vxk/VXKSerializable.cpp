/*
 * Wraps each type's own JSON conversion in common tag handling. Writing goes from toJSONImpl
 * through toJSON, which adds the tag, to toJSONString; reading goes from fromJSONString through
 * fromJSON, which checks the tag, to fromJSONImpl.
 */
#include "vxk/VXKSerializable.h"

#include "platform/codec/Json.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "vxk/UriDecoder.h"

namespace vxk {

using platform::amf::Value;

Value VXKSerializable::toJSONImpl() const {
    platform::trace("Error: calling base VXKSerializable toJSONImpl()");
    return Value::null();
}

VXKStatus VXKSerializable::fromJSONImpl(Value&) {
    platform::trace("Error: calling base VXKSerializable fromJSONImpl()");
    return VXKStatus(VXKStatus::INTERNAL_ERROR);
}

Value VXKSerializable::toJSON() const {
    Value object = toJSONImpl();
    // A null from toJSONImpl passes through without a tag.
    if (object.isObject()) {
        object.remove(JSON_TYPE_KEY);
        object.set(JSON_TYPE_KEY, Value(getJSONObjectType()));
    }
    return object;
}

std::string VXKSerializable::toJSONString() const {
    return platform::Json::stringify(toJSON());
}

VXKStatus VXKSerializable::fromJSON(const Value& value) {
    if (value.isNullish()) {
        platform::trace("value is null at VXKSerializable");
        return VXKStatus(VXKStatus::INVALID_ARGUMENT);
    }
    if (!value.isObject()) {
        throw platform::Error("TypeError: " + std::string(platform::amf::kindName(value.kind())) +
                                  " is not an SDK object",
                              1034, "TypeError");
    }
    Value tag = value.get(JSON_TYPE_KEY);
    std::string found = tag.isString() ? tag.stringRef() : (tag.isNullish() ? "undefined" : tag.asString());
    // A tag must be a string: the number 5 is turned into text for the trace, yet is refused.
    if (!tag.isString() || found != getJSONObjectType()) {
        platform::trace("Improper object type. " + found + " != " + getJSONObjectType());
        return VXKStatus(VXKStatus::INVALID_ARGUMENT);
    }
    // The parameter is const, while removing the tag and calling fromJSONImpl need a mutable
    // Value.
    Value object = value;
    object.remove(JSON_TYPE_KEY);
    return fromJSONImpl(object);
}

VXKStatus VXKSerializable::fromJSONString(const std::optional<std::string>& text) {
    // Answers a missing or empty text with a status, since parsing it would throw a syntax error.
    if (!text || text->empty()) {
        return VXKStatus(VXKStatus::INVALID_ARGUMENT);
    }
    return fromJSON(platform::Json::parse(UriDecoder::decodeURI(*text)));
}

} // namespace vxk

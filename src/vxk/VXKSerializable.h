#pragma once

#include <optional>
#include <string>

#include "platform/amf/Value.h"
#include "vxk/VXKStatus.h"

namespace vxk {

// The base of every SDK object that crosses the native boundary as JSON: its written form carries
// the tag "type" (the class name), and a reader accepts only an object with its own tag.
// Subclasses override the first three operations only.
class VXKSerializable {
public:
    static constexpr const char* JSON_TYPE_KEY = "type";

    virtual ~VXKSerializable() = default;

    [[nodiscard]] virtual std::string getJSONObjectType() const { return "VXKSerializable"; }
    // The type's own members, or null.
    [[nodiscard]] virtual platform::amf::Value toJSONImpl() const;
    // Reads the members of an object whose tag was already checked and taken out.
    virtual VXKStatus fromJSONImpl(platform::amf::Value& object);

    // The written form with the tag set last, so that it wins over an own member named "type".
    [[nodiscard]] virtual platform::amf::Value toJSON() const;
    [[nodiscard]] virtual std::string toJSONString() const;
    // Null gives INVALID_ARGUMENT; another tag gives INVALID_ARGUMENT and changes nothing; a text
    // or a number where the object should be throws. The tag member is taken out of `value`.
    virtual VXKStatus fromJSON(const platform::amf::Value& value);
    // URI-decoded (reserved escapes kept) and parsed first; a syntax error throws to the caller.
    virtual VXKStatus fromJSONString(const std::optional<std::string>& text);
};

} // namespace vxk

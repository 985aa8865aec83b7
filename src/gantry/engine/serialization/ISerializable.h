#pragma once

#include "korvex/injection/FieldValue.h"
#include "platform/codec/XmlNode.h"

namespace gantry {

// An object that writes and reads itself instead of being filled field by field.
class ISerializable {
public:
    virtual ~ISerializable() = default;
    virtual void serialize(platform::XmlNode& xml) = 0;
    // The value that results; the caller stores it in place of the object.
    virtual korvex::injection::FieldValue deserialize(const platform::XmlNode& xml) = 0;
};

} // namespace gantry

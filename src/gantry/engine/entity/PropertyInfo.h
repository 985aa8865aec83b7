#pragma once

#include <optional>
#include <string>

#include "korvex/injection/FieldValue.h"
#include "platform/codec/XmlNode.h"

namespace gantry {

// Where a property path leads: a parent (an object, or an element of a stored template) and the
// name of its member, none when the path ended at its head. Elements read and write as their text.
class PropertyInfo final {
public:
    korvex::injection::FieldValue propertyParent;
    platform::XmlNode* xmlParent = nullptr; // an element of the template manager's XML, not owned
    std::optional<std::string> propertyName;

    [[nodiscard]] bool hasParent() const { return xmlParent != nullptr || !propertyParent.isNone(); }
    // The member, or the parent itself without a name; none on an error.
    [[nodiscard]] korvex::injection::FieldValue getValue() const;
    void setValue(const korvex::injection::FieldValue& value);
    void clear();
};

} // namespace gantry

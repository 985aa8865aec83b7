/*
 * Reads and writes the end point of a property path, which is either an XML element or an object
 * member. The XML parent wins when both are set, and a missing name stands for the parent itself.
 */
#include "gantry/engine/entity/PropertyInfo.h"

#include "gantry/engine/serialization/TypeUtility.h"

namespace gantry {

namespace {
platform::XmlNode* childElement(platform::XmlNode& parent, const std::string& name) {
    for (auto& child : parent.children()) {
        if (child.isElement() && child.name() == name) {
            return &child;
        }
    }
    return nullptr;
}
} // namespace

korvex::injection::FieldValue PropertyInfo::getValue() const {
    try {
        if (xmlParent != nullptr) {
            if (!propertyName) {
                return xmlParent->text();
            }
            const platform::XmlNode* child = xmlParent->child(*propertyName);
            return child ? korvex::injection::FieldValue(child->text()) : korvex::injection::FieldValue();
        }
        if (!propertyName) {
            return propertyParent;
        }
        return TypeUtility::getMember(propertyParent, *propertyName)
            .value_or(korvex::injection::FieldValue());
    } catch (const std::exception&) {
        // Errors while reading count as an absent value; setValue lets them reach its caller.
        return {};
    }
}

void PropertyInfo::setValue(const korvex::injection::FieldValue& value) {
    // Without a name there is no member to assign, and the parent itself cannot be replaced from
    // here.
    if (!propertyName) {
        return;
    }
    if (xmlParent != nullptr) {
        // As an element's child is assigned: its content becomes the value's text.
        if (platform::XmlNode* child = childElement(*xmlParent, *propertyName)) {
            // All old content goes, nested elements included: writing 5 over <x>1</x> leaves
            // <x>5</x>.
            child->children().clear();
            child->appendChild(platform::XmlNode::text(value.toString()));
        } else {
            xmlParent->appendTextElement(*propertyName, value.toString());
        }
        return;
    }
    TypeUtility::setMember(propertyParent, *propertyName, value);
}

void PropertyInfo::clear() {
    propertyParent = {};
    xmlParent = nullptr;
    propertyName.reset();
}

} // namespace gantry

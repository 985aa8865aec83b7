/*
 * Holds a property path that can be described to the injector and stored in XML as plain text.
 * Every later change of the path goes through setProperty, so the cached parts cannot outlive the
 * path they were split from.
 */
#include "gantry/engine/entity/PropertyReference.h"

#include "gantry/engine/debug/Logger.h"
#include "korvex/injection/ClassDescriptor.h"

namespace gantry {

const korvex::injection::TypeDescription& PropertyReference::describeStatic() {
    return korvex::injection::describe<PropertyReference>(
        "com.gantry.entity::PropertyReference", [](auto& d) {
            d.property(
                "property", "String", [](const PropertyReference& r) { return r.property(); },
                [](PropertyReference& r, const std::string& p) { r.setProperty(p); });
        });
}

void PropertyReference::setProperty(std::string property) {
    property_ = std::move(property);
    cachedLookup_.clear(); // the cached parts belong to the old path
}

// Adds to whatever the element already holds, so callers pass an empty one.
void PropertyReference::serialize(platform::XmlNode& xml) {
    xml.appendChild(platform::XmlNode::text(property_));
}

korvex::injection::FieldValue PropertyReference::deserialize(const platform::XmlNode& xml) {
    std::string path = xml.text();
    if (!property_.empty()) {
        Logger::debug("[object PropertyReference]", "deserialize",
                      "Overwriting property; was '" + property_ + "', new value is '" + path + "'");
    }
    setProperty(std::move(path));
    // Requires that a shared_ptr already owns this reference; otherwise shared_from_this throws
    // std::bad_weak_ptr.
    return korvex::injection::FieldValue(shared_from_this());
}

} // namespace gantry

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gantry/engine/serialization/ISerializable.h"
#include "korvex/injection/Injectable.h"

namespace gantry {

// A property path as a value: "@component.field...", "#entity.component.field..." or
// "!template.component.element...". The parts of an "@" path are split once, on its first
// resolution, and kept; setting another path drops them.
class PropertyReference : public korvex::injection::Injectable,
                          public ISerializable,
                          public std::enable_shared_from_this<PropertyReference> {
public:
    explicit PropertyReference(std::string property = {}) : property_(std::move(property)) {}

    [[nodiscard]] const std::string& property() const { return property_; }
    void setProperty(std::string property);
    // Filled by the entity that first resolves an "@" path.
    [[nodiscard]] std::vector<std::string>& cachedLookup() const { return cachedLookup_; }

    // Appends the path as the element's text.
    void serialize(platform::XmlNode& xml) override;
    // Takes the element's text as the path (with a debug line when one was set) and answers the
    // reference itself.
    korvex::injection::FieldValue deserialize(const platform::XmlNode& xml) override;
    [[nodiscard]] const std::string& toString() const { return property_; }

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }

private:
    std::string property_;
    mutable std::vector<std::string> cachedLookup_;
};

} // namespace gantry

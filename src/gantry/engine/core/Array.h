#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "korvex/injection/FieldValue.h"
#include "korvex/injection/Injectable.h"

namespace gantry {

// The runtime's list as the serializer fills it ("Array"): elements by index, and values under
// keys that are not indices beside them.
class Array : public korvex::injection::Injectable {
public:
    using FieldValue = korvex::injection::FieldValue;

    std::vector<FieldValue> elements;
    std::map<std::string, FieldValue> named;

    [[nodiscard]] std::size_t length() const { return elements.size(); }
    void push(FieldValue value) { elements.push_back(std::move(value)); }
    // "3" reaches element 3 (the list grows with none); other keys are named values.
    [[nodiscard]] FieldValue get(const std::string& key) const;
    void set(const std::string& key, FieldValue value);

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }
};

} // namespace gantry

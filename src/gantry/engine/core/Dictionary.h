#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "korvex/injection/FieldValue.h"
#include "korvex/injection/Injectable.h"

namespace gantry {

// The runtime's map type as the serializer fills it ("Dictionary"): values under text keys,
// kept in the order the keys were first set.
class Dictionary : public korvex::injection::Injectable {
public:
    using FieldValue = korvex::injection::FieldValue;

    // None for an absent key.
    [[nodiscard]] FieldValue get(const std::string& key) const;
    [[nodiscard]] bool has(const std::string& key) const;
    void set(const std::string& key, FieldValue value);
    bool remove(const std::string& key);
    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] const std::vector<std::pair<std::string, FieldValue>>& entries() const { return entries_; }

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }

private:
    std::vector<std::pair<std::string, FieldValue>> entries_;
};

} // namespace gantry

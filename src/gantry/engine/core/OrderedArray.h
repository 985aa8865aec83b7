#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "korvex/injection/FieldValue.h"
#include "korvex/injection/Injectable.h"

namespace gantry {

// A map that remembers the order in which its keys were first set. Setting a known key replaces
// its value in place; deleting one moves the keys behind it forward. The serializer reads it as an
// object of free keys (its class is dynamic), so a state's transitions keep their document order.
class OrderedArray : public korvex::injection::Injectable {
public:
    using FieldValue = korvex::injection::FieldValue;

    void set(const std::string& key, FieldValue value);
    // None for an absent key.
    [[nodiscard]] FieldValue get(const std::string& key) const;
    [[nodiscard]] bool has(const std::string& key) const { return values_.count(key) != 0; }
    // Whether the key was there.
    bool remove(const std::string& key);
    [[nodiscard]] std::size_t length() const { return keys_.size(); }
    [[nodiscard]] const std::vector<std::string>& keys() const { return keys_; }
    [[nodiscard]] std::vector<FieldValue> values() const;
    // Calls the function under the key with the arguments; none when the value is not a function.
    FieldValue call(const std::string& key, const std::vector<FieldValue>& args = {}) const;

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }

private:
    std::unordered_map<std::string, FieldValue> values_;
    std::unordered_map<std::string, std::size_t> index_;
    std::vector<std::string> keys_;
};

} // namespace gantry

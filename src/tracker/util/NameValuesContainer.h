#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/amf/Value.h"

namespace tracker::util {

// The ordered name and value pairs of one tracking line, rendered as a URL query. A value is a
// text, a number or null: texts and numbers render differently, since a numeric zero counts as
// empty and is not written while the text "0" is.
class NameValuesContainer {
public:
    using Value = platform::amf::Value;

    NameValuesContainer() = default;
    // Names and values alternating; a pair with a null or missing part is skipped whole.
    explicit NameValuesContainer(const std::vector<Value>& namesAndValues);

    // The one shared container the performance samples reuse: emptied, then given the pairs
    // without the presence test of the constructor.
    static NameValuesContainer& getInstance(const std::vector<Value>& namesAndValues = {});

    // Appends unless the name or the value is empty text; a null value (nullopt) is appended and
    // renders as "null".
    bool addPair(const std::string& name, const std::optional<std::string>& value);
    // Appends every given pair as it is.
    void addByPairs(const std::vector<Value>& namesAndValues);
    // Appends the other container's pairs in order (nothing for none).
    void addNVC(const NameValuesContainer* other);
    // For each pair of the other: the first pair of that name takes its value in place, or it is
    // appended.
    void modifyNVC(const NameValuesContainer& other);
    // Flattens a keyed record: numbers and texts become pairs named by their key (unless zero or
    // empty), anything else is walked in turn, so nested records lose their outer key and booleans
    // and nulls add nothing. A title prefixes the names with itself and "_".
    void addObject(const Value& record, const std::string& title = {});

    [[nodiscard]] const std::string& getNameAt(std::size_t index) const { return names_.at(index); }
    [[nodiscard]] const Value& getValueAt(std::size_t index) const { return values_.at(index); }
    [[nodiscard]] std::size_t length() const { return names_.size(); }
    // The first pair's value as text, or empty text when there is none.
    [[nodiscard]] std::string getValueByName(const std::string& name) const;

    // "name=value&..." of the pairs that are written, percent-encoded; "NVC is empty" when none is.
    [[nodiscard]] std::string toString() const;

    // How a value is written: texts as they are, numbers as the shortest text that reads back to
    // the same double (NaN as "NaN"), null as "null".
    [[nodiscard]] static std::string valueText(const Value& value);
    [[nodiscard]] static std::string numberText(double number);
    // A URL query component: UTF-8 bytes, only letters, digits and "-._~" left as they are.
    [[nodiscard]] static std::string encode(const std::string& text);

private:
    void push(const Value& name, const Value& value);

    std::vector<std::string> names_;
    std::vector<Value> values_;
};

} // namespace tracker::util

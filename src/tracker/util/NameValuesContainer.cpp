/*
 * Collects name-value pairs in order and renders them as percent-encoded query text. Names and
 * values sit in two vectors joined by index, so whatever appends to one must append to the other.
 * The ways of adding differ in what they accept: some drop null or empty values at once, others
 * store them and leave the decision to toString. Duplicate names are allowed; modifyNVC is the one
 * that overwrites.
 */
#include "tracker/util/NameValuesContainer.h"

#include <charconv>
#include <cmath>

namespace tracker::util {

namespace {

bool present(const NameValuesContainer::Value& v) {
    return !v.isNullish();
}

// Counts as empty at rendering: empty text and a numeric zero.
bool emptyValue(const NameValuesContainer::Value& v) {
    if (v.isString()) {
        return v.stringRef().empty();
    }
    // NaN is not equal to zero, so it counts as a value, as do null and booleans.
    return v.isNumber() && v.asNumber() == 0;
}

} // namespace

// Drops a pair when either half is null, whereas addByPairs keeps it. Writing the bound as i + 1
// ignores an unpaired last element and avoids unsigned underflow on an empty list.
NameValuesContainer::NameValuesContainer(const std::vector<Value>& namesAndValues) {
    for (std::size_t i = 0; i + 1 < namesAndValues.size(); i += 2) {
        if (present(namesAndValues[i]) && present(namesAndValues[i + 1])) {
            push(namesAndValues[i], namesAndValues[i + 1]);
        }
    }
}

// The next call clears the shared container, so its contents must be used or copied before then.
NameValuesContainer& NameValuesContainer::getInstance(const std::vector<Value>& namesAndValues) {
    static NameValuesContainer shared;
    shared.names_.clear();
    shared.values_.clear();
    shared.addByPairs(namesAndValues);
    return shared;
}

void NameValuesContainer::push(const Value& name, const Value& value) {
    names_.push_back(name.asString());
    values_.push_back(value);
}

// A missing value and an empty one differ: nullopt is stored as null and renders as "null", while
// empty text is refused with false.
bool NameValuesContainer::addPair(const std::string& name, const std::optional<std::string>& value) {
    if (name.empty() || (value && value->empty())) {
        return false;
    }
    names_.push_back(name);
    values_.push_back(value ? Value(*value) : Value(nullptr));
    return true;
}

void NameValuesContainer::addByPairs(const std::vector<Value>& namesAndValues) {
    for (std::size_t i = 0; i + 1 < namesAndValues.size(); i += 2) {
        push(namesAndValues[i], namesAndValues[i + 1]);
    }
}

void NameValuesContainer::addNVC(const NameValuesContainer* other) {
    if (other == nullptr) {
        return;
    }
    // Copied first, so that a container can take its own pairs again.
    const std::vector<std::string> names = other->names_;
    const std::vector<Value> values = other->values_;
    names_.insert(names_.end(), names.begin(), names.end());
    values_.insert(values_.end(), values.begin(), values.end());
}

// Overwrites the first pair of the same name in place, keeping its position; later duplicates stay
// as they are. Unknown names go to the end.
void NameValuesContainer::modifyNVC(const NameValuesContainer& other) {
    for (std::size_t i = 0; i < other.length(); ++i) {
        bool replaced = false;
        for (std::size_t j = 0; j < names_.size(); ++j) {
            if (names_[j] == other.names_[i]) {
                values_[j] = other.values_[i];
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            names_.push_back(other.names_[i]);
            values_.push_back(other.values_[i]);
        }
    }
}

// Flattens a record into pairs. With the title "a", {b: 1, c: {d: 2}} gives a_b=1 and a__d=2: the
// nested title gains an underscore and the key c does not appear.
void NameValuesContainer::addObject(const Value& record, const std::string& title) {
    if (!record.isObject() && !record.isArray() && !record.isTypedObject() && !record.isDictionary()) {
        return;
    }
    const std::string nestedTitle = title.empty() ? title : title + "_";
    auto take = [&](const std::string& key, const Value& value) {
        if (value.isNumber() || value.isString()) {
            if (!emptyValue(value)) {
                names_.push_back(title.empty() ? key : title + "_" + key);
                values_.push_back(value);
            }
        } else {
            // Null and booleans also land here, and the type check at the top of the call drops
            // them.
            addObject(value, nestedTitle);
        }
    };
    if (record.isArray()) {
        for (std::size_t i = 0; i < record.size(); ++i) {
            take(std::to_string(i), record.at(i));
        }
        return;
    }
    for (const auto& [key, value] : record.properties()) {
        take(key, value);
    }
}

// The first match wins. A zero reads back as "0" although toString leaves it out, and an unknown
// name gives the same empty text as a stored empty one.
std::string NameValuesContainer::getValueByName(const std::string& name) const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) {
            return valueText(values_[i]);
        }
    }
    return {};
}

std::string NameValuesContainer::numberText(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    char buffer[400];
    // Whole numbers as the runtime prints them, without an exponent, up to where it switches.
    const bool whole = std::trunc(number) == number && std::fabs(number) < 1e21;
    // Without the fixed format, 5000000 would come out as the shorter "5e+06". Fixed output here
    // stays within 21 digits and a sign, so the buffer suffices.
    auto result = whole ? std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed)
                        : std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

std::string NameValuesContainer::valueText(const Value& value) {
    if (value.isNullish()) {
        return "null";
    }
    if (value.isNumber()) {
        return numberText(value.asNumber());
    }
    return value.asString();
}

// Works on bytes, so a multi-byte UTF-8 character becomes several escapes; a space becomes %20.
// The unsigned type keeps c >> 4 within 0 to 15, a valid index into HEX.
std::string NameValuesContainer::encode(const std::string& text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 0x0F];
        }
    }
    return out;
}

std::string NameValuesContainer::toString() const {
    std::string out;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i].empty() || emptyValue(values_[i])) {
            continue;
        }
        // Tests the output rather than the index, because leading pairs may have been skipped:
        // a="", b=1, c=2 gives "b=1&c=2".
        if (!out.empty()) {
            out += '&';
        }
        out += encode(names_[i]);
        out += '=';
        out += encode(valueText(values_[i]));
    }
    // The result is never empty: with nothing to render, callers get this plain text instead of
    // pairs.
    return out.empty() ? "NVC is empty" : out;
}

} // namespace tracker::util

/*
 * Stores values under string keys in two places: keys that are plain decimal indices go to the
 * list, the rest to a map. indexOf makes that choice for reading and writing alike, so a value is
 * looked for where it was put. The keyed store passes the same methods to the injection framework.
 */
#include "gantry/engine/core/Array.h"

#include <charconv>

#include "korvex/injection/ClassDescriptor.h"

namespace gantry {

namespace {
// The index a canonical decimal key names ("0", "12"; not "01", "-1" or " 1").
bool indexOf(const std::string& key, std::size_t& index) {
    // Nine digits at most keep the index below 1,000,000,000, which fits a 32-bit size;
    // "1234567890" is therefore a named key.
    if (key.empty() || key.size() > 9 || (key.size() > 1 && key[0] == '0')) {
        return false;
    }
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
    // from_chars stops at the first character that is no digit: "12a" reads as 12 but ends early,
    // and the end test turns it down.
    return ec == std::errc() && end == key.data() + key.size();
}
} // namespace

korvex::injection::FieldValue Array::get(const std::string& key) const {
    std::size_t index = 0;
    if (indexOf(key, index)) {
        // Reading past the end gives an empty value and leaves the length alone.
        return index < elements.size() ? elements[index] : FieldValue();
    }
    auto it = named.find(key);
    return it == named.end() ? FieldValue() : it->second;
}

void Array::set(const std::string& key, FieldValue value) {
    std::size_t index = 0;
    if (indexOf(key, index)) {
        if (index >= elements.size()) {
            // Setting "3" in a list of one element makes the length 4, with empty values at 1 and
            // 2.
            elements.resize(index + 1);
        }
        elements[index] = std::move(value);
        return;
    }
    named[key] = std::move(value);
}

const korvex::injection::TypeDescription& Array::describeStatic() {
    return korvex::injection::describe<Array>("Array", [](auto& d) {
        korvex::injection::KeyedStore store;
        store.kind = korvex::injection::KeyedStore::Kind::List;
        store.get = [](const korvex::injection::Injectable& self, const std::string& key) {
            return static_cast<const Array&>(self).get(key);
        };
        store.set = [](korvex::injection::Injectable& self, const std::string& key, const FieldValue& v) {
            static_cast<Array&>(self).set(key, v);
        };
        store.append = [](korvex::injection::Injectable& self, const FieldValue& v) {
            static_cast<Array&>(self).push(v);
        };
        store.keys = [](const korvex::injection::Injectable& self) {
            const auto& a = static_cast<const Array&>(self);
            std::vector<std::string> keys;
            for (std::size_t i = 0; i < a.elements.size(); ++i) {
                keys.push_back(std::to_string(i));
            }
            // Names follow the indices in the map's sorted order, not in the order they were set.
            for (const auto& entry : a.named) {
                keys.push_back(entry.first);
            }
            return keys;
        };
        d.keyed(std::move(store));
    });
}

} // namespace gantry

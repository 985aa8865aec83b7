/*
 * Keeps pairs of key and value in a sequence and finds a key by walking it from the front, so a
 * lookup takes longer as entries are added. Writing looks for the key before it appends, which
 * keeps keys unique and in the order they were first set. The keyed store gives the injection
 * framework the same view.
 */
#include "gantry/engine/core/Dictionary.h"

#include <algorithm>

#include "korvex/injection/ClassDescriptor.h"

namespace gantry {

korvex::injection::FieldValue Dictionary::get(const std::string& key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key) {
            return entry.second;
        }
    }
    // An absent key and a key that holds an empty value look alike here; `has` tells them apart.
    return {};
}

bool Dictionary::has(const std::string& key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
}

void Dictionary::set(const std::string& key, FieldValue value) {
    for (auto& entry : entries_) {
        if (entry.first == key) {
            // Replaced in place, so the key keeps its position: setting a, b and then a again
            // leaves the order a, b.
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(key, std::move(value));
}

bool Dictionary::remove(const std::string& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    if (it == entries_.end()) {
        return false;
    }
    // The entries behind it keep their order; a key removed and set again goes to the end.
    entries_.erase(it);
    return true;
}

const korvex::injection::TypeDescription& Dictionary::describeStatic() {
    return korvex::injection::describe<Dictionary>("Dictionary", [](auto& d) {
        korvex::injection::KeyedStore store;
        store.kind = korvex::injection::KeyedStore::Kind::Map;
        store.get = [](const korvex::injection::Injectable& self, const std::string& key) {
            return static_cast<const Dictionary&>(self).get(key);
        };
        store.set = [](korvex::injection::Injectable& self, const std::string& key, const FieldValue& v) {
            static_cast<Dictionary&>(self).set(key, v);
        };
        store.keys = [](const korvex::injection::Injectable& self) {
            // The keys are copied out, so a caller may change the dictionary while it walks them.
            std::vector<std::string> keys;
            for (const auto& entry : static_cast<const Dictionary&>(self).entries()) {
                keys.push_back(entry.first);
            }
            return keys;
        };
        d.keyed(std::move(store));
    });
}

} // namespace gantry

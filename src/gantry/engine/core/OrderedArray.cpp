/*
 * Stores values by key and keeps the key order beside them. Three containers move in step: values_
 * holds the data, keys_ the order, and index_ the position of each key in keys_. describeStatic
 * exposes the same get, set and keys to the serializer, so loading through it follows the same
 * ordering rules.
 */
#include "gantry/engine/core/OrderedArray.h"

#include "korvex/injection/ClassDescriptor.h"

namespace gantry {

void OrderedArray::set(const std::string& key, FieldValue value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = std::move(value);
        return;
    }
    values_.emplace(key, std::move(value));
    index_[key] = keys_.size();
    keys_.push_back(key);
}

korvex::injection::FieldValue OrderedArray::get(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? FieldValue() : it->second;
}

bool OrderedArray::remove(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) {
        return false;
    }
    // With keys a, b, c, d, removing b gives at = 1; c and d then move to positions 1 and 2 and
    // are renumbered. The cost grows with the number of keys behind the removed one.
    const std::size_t at = it->second;
    index_.erase(it);
    // Runs before keys_.erase, because key may be a reference taken from keys() and would then
    // name a different element.
    values_.erase(key);
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(at));
    for (std::size_t i = at; i < keys_.size(); ++i) {
        index_[keys_[i]] = i;
    }
    return true;
}

std::vector<korvex::injection::FieldValue> OrderedArray::values() const {
    std::vector<FieldValue> out;
    out.reserve(keys_.size());
    for (const auto& key : keys_) {
        out.push_back(values_.at(key));
    }
    return out;
}

korvex::injection::FieldValue OrderedArray::call(const std::string& key,
                                                 const std::vector<FieldValue>& args) const {
    // The call runs on the FieldValue that get returned, not on the slot in the map, so a function
    // may remove its own key while it runs.
    return get(key).call(args);
}

const korvex::injection::TypeDescription& OrderedArray::describeStatic() {
    return korvex::injection::describe<OrderedArray>("com.gantry.core::OrderedArray", [](auto& d) {
        korvex::injection::KeyedStore store;
        store.kind = korvex::injection::KeyedStore::Kind::Dynamic;
        store.get = [](const korvex::injection::Injectable& self, const std::string& key) {
            return static_cast<const OrderedArray&>(self).get(key);
        };
        store.set = [](korvex::injection::Injectable& self, const std::string& key, const FieldValue& v) {
            static_cast<OrderedArray&>(self).set(key, v);
        };
        store.keys = [](const korvex::injection::Injectable& self) {
            return static_cast<const OrderedArray&>(self).keys();
        };
        d.keyed(std::move(store)).dynamic();
    });
}

} // namespace gantry

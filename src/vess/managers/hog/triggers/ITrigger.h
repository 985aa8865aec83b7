#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::gpu {
class DisplayObject;
}

namespace vess::managers::hog::triggers {

// A special object's symbol name to 1 while it waits to be found, 0 once found. The special-scene
// controller builds it and shares it with its trigger, which writes the zeros. It keeps the order in
// which the controller entered the names, so the special object named first and the limit each one
// gets follow the choice, not the spelling of the names.
class SpecialObjectList {
public:
    using Entry = std::pair<std::string, int>;
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    // The entry of `name`, appended with 0 when it is not there yet.
    int& operator[](const std::string& name) {
        auto it = find(name);
        if (it == entries_.end()) {
            entries_.emplace_back(name, 0);
            return entries_.back().second;
        }
        return it->second;
    }
    [[nodiscard]] iterator find(const std::string& name) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& e) { return e.first == name; });
    }
    [[nodiscard]] const_iterator find(const std::string& name) const {
        return std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& e) { return e.first == name; });
    }
    [[nodiscard]] bool contains(const std::string& name) const { return find(name) != entries_.end(); }
    [[nodiscard]] iterator begin() { return entries_.begin(); }
    [[nodiscard]] iterator end() { return entries_.end(); }
    [[nodiscard]] const_iterator begin() const { return entries_.begin(); }
    [[nodiscard]] const_iterator end() const { return entries_.end(); }
    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }

private:
    std::vector<Entry> entries_;
};

// Watches a special module for its challenge and announces "trigger_complete" on the scene bus
// when it is met.
class ITrigger {
public:
    virtual ~ITrigger() = default;
    // Every find, before the controller's own handling; `object` is named by its symbol name.
    virtual void onObjectSelected(const platform::gpu::DisplayObject& object) = 0;
    virtual void triggerComplete() = 0;
    // At the module's end, once the controller has decided how play goes on.
    virtual void dispose() = 0;
};

} // namespace vess::managers::hog::triggers

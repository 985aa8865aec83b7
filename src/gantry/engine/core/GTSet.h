#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gantry/engine/core/GTObject.h"

namespace gantry {

// A framework object that collects members without owning them (it holds them weakly), in the
// order they were added. A destroyed set has no list; its former members keep it until they leave.
class GTSet : public GTObject {
public:
    GTSet();

    // False for the set itself and for a member; throws "Accessing destroy()'ed set." on a
    // destroyed set.
    bool add(const std::shared_ptr<GTObject>& item);
    // False for the set itself and for a stranger. On a destroyed set: a debug line, the item is
    // told it left, true.
    bool remove(GTObject& item);
    // Throws "Accessing destroy()'ed set." on a destroyed set.
    [[nodiscard]] bool contains(const GTObject& item) const;
    // Null on a destroyed set or out of range.
    [[nodiscard]] std::shared_ptr<GTObject> getItem(std::int64_t index) const;
    // 0 on a destroyed set.
    [[nodiscard]] std::int64_t length() const;
    // Destroys the members, the last one first (a set's clear destroys, like a group's).
    void clear();
    // The object's own destroy, then the members are dropped without being destroyed or told.
    void destroy() override;
    [[nodiscard]] bool isDestroyed() const { return !items_; }

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }

private:
    struct Member {
        GTObject* raw; // identity only
        std::weak_ptr<GTObject> ref;
    };
    [[nodiscard]] std::vector<Member>::const_iterator find(const GTObject& item) const;

    std::unique_ptr<std::vector<Member>> items_;
};

} // namespace gantry

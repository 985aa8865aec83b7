#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gantry/engine/core/GTObject.h"

namespace gantry {

// A framework object that owns its members, in the order they joined; destroying it destroys them.
class GTGroup : public GTObject {
public:
    GTGroup() = default;
    ~GTGroup() override;

    // Framework-internal: appends; true.
    bool addToGroup(const std::shared_ptr<GTObject>& item);
    // Framework-internal: whether the item was a member.
    bool removeFromGroup(const GTObject* item);
    // Null below 0 or from `length` on.
    [[nodiscard]] std::shared_ptr<GTObject> getItem(std::int64_t index) const;
    [[nodiscard]] std::int64_t length() const { return static_cast<std::int64_t>(items_.size()); }
    // Destroys the members, the last one first, until none is left.
    void clear();
    void destroy() override;

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }

private:
    std::vector<std::shared_ptr<GTObject>> items_;
};

} // namespace gantry

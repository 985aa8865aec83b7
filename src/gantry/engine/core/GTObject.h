#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gantry/engine/core/IGTObject.h"
#include "korvex/injection/Injectable.h"

namespace gantry {

class GTSet;

// The base of framework objects. Make them with std::make_shared: an object registers and groups
// itself by shared ownership. Its owning group owns it; the object's link back is a plain pointer,
// cleared when it leaves. It holds the sets it is in by shared ownership, so that a set destroyed
// while it still lists it stays reachable until it leaves (sets hold their members weakly).
class GTObject : public virtual IGTObject,
                 public korvex::injection::Injectable,
                 public std::enable_shared_from_this<GTObject> {
public:
    GTObject() = default;
    ~GTObject() override = default;
    GTObject(const GTObject&) = delete;
    GTObject& operator=(const GTObject&) = delete;

    [[nodiscard]] const std::string& name() const override { return name_; }
    [[nodiscard]] const std::string& alias() const override { return alias_; }
    [[nodiscard]] GTGroup* owningGroup() const override { return owningGroup_; }
    // Throws "Must always be in a group - cannot set owningGroup to null!" for null. Leaves the
    // previous group and joins the end of the new one (also when it is the same group).
    void setOwningGroup(const std::shared_ptr<GTGroup>& group) override;

    // Registers the object by name and alias and, unless it has a group or is the facade's current
    // group, puts it into the current group. Needs the framework started.
    void initialize(const std::string& name = {}, const std::string& alias = {}) override;
    // Out of the registry, out of every set, out of its group.
    void destroy() override;
    // Forgets name, alias, group and sets, so that a pooled object can be initialised again.
    virtual void reclaim();

    // Framework-internal, called by the sets.
    void noteInSet(const std::shared_ptr<GTSet>& set);
    // Throws "Removed object from set that it isn't in." for a set not listed.
    void noteOutOfSet(const GTSet& set);
    [[nodiscard]] std::size_t setCount() const { return sets_ ? sets_->size() : 0; }

    [[nodiscard]] static const korvex::injection::TypeDescription& describeStatic();
    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return describeStatic();
    }

protected:
    // For the group's own bookkeeping when it goes: its members' links must not dangle.
    friend class GTGroup;

    std::string name_;
    std::string alias_;
    GTGroup* owningGroup_ = nullptr;                            // not owned: the group owns this object
    std::unique_ptr<std::vector<std::shared_ptr<GTSet>>> sets_; // made on first use
};

} // namespace gantry

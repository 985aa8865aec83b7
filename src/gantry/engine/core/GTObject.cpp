/*
 * Carries a framework object through its life: initialize enters it in the registry and a group,
 * sets report membership through noteInSet and noteOutOfSet, and destroy undoes all of it. The
 * links run both ways, so each departure has to reach the group or set as well as the object.
 * Methods that use shared_from_this need the object to be held by a shared_ptr already.
 */
#include "gantry/engine/core/GTObject.h"

#include <algorithm>

#include "gantry/engine/Gantry.h"
#include "gantry/engine/core/GTGroup.h"
#include "gantry/engine/core/GTSet.h"
#include "gantry/engine/core/NameManager.h"
#include "korvex/injection/ClassDescriptor.h"
#include "platform/core/Error.h"

namespace gantry {

const korvex::injection::TypeDescription& GTObject::describeStatic() {
    return korvex::injection::describe<GTObject>("com.gantry.core::GTObject", [](auto& d) {
        d.readOnly("name", "String", [](const GTObject& o) { return o.name(); });
        d.readOnly("alias", "String", [](const GTObject& o) { return o.alias(); });
    });
}

void GTObject::setOwningGroup(const std::shared_ptr<GTGroup>& group) {
    if (!group) {
        throw platform::Error("Must always be in a group - cannot set owningGroup to null!");
    }
    std::shared_ptr<GTObject> self = shared_from_this(); // the old group may hold the last reference
    if (owningGroup_ != nullptr) {
        owningGroup_->removeFromGroup(this);
    }
    owningGroup_ = group.get();
    group->addToGroup(self);
}

void GTObject::initialize(const std::string& name, const std::string& alias) {
    NameManager* names = Gantry::nameManager();
    if (names == nullptr) {
        throw platform::Error(
            "GTObject.initialize: the framework is not started; call Gantry.startup first.");
    }
    // Both strings are stored before the registry call, because NameManager::add reads them from
    // the object.
    name_ = name;
    alias_ = alias;
    names->add(shared_from_this());
    if (owningGroup_ == nullptr && this != static_cast<GTObject*>(Gantry::currentGroup().get())) {
        setOwningGroup(Gantry::currentGroup());
    }
}

void GTObject::destroy() {
    std::shared_ptr<GTObject> keep = weak_from_this().lock(); // leaving the group may drop the last owner
    if (NameManager* names = Gantry::nameManager()) {
        names->remove(*this);
    }
    // Each pass must shorten sets_, or the loop would not end. GTSet::remove normally does that
    // through noteOutOfSet; during GTSet::clear the set has already popped this object and answers
    // false, so the entry is erased here. The local copy keeps the set alive once its entry is
    // gone.
    while (sets_ && !sets_->empty()) {
        std::shared_ptr<GTSet> set = sets_->back();
        if (!set->remove(*this)) {
            // The set answered that it does not hold this object: forget it here.
            auto it = std::find(sets_->rbegin(), sets_->rend(), set);
            if (it != sets_->rend()) {
                sets_->erase(std::next(it).base());
            }
        }
    }
    if (owningGroup_ != nullptr) {
        GTGroup* group = owningGroup_;
        owningGroup_ = nullptr;
        group->removeFromGroup(this);
    }
}

// Only local fields are reset; the registry, sets and group are not told. Call destroy first,
// while the name and alias are still there to find the registry entries.
void GTObject::reclaim() {
    name_.clear();
    alias_.clear();
    owningGroup_ = nullptr;
    sets_.reset();
}

void GTObject::noteInSet(const std::shared_ptr<GTSet>& set) {
    if (!sets_) {
        sets_ = std::make_unique<std::vector<std::shared_ptr<GTSet>>>();
    }
    if (std::find(sets_->begin(), sets_->end(), set) == sets_->end()) {
        sets_->push_back(set);
    }
}

void GTObject::noteOutOfSet(const GTSet& set) {
    if (sets_) {
        auto it = std::find_if(sets_->begin(), sets_->end(), [&](auto& s) { return s.get() == &set; });
        if (it != sets_->end()) {
            sets_->erase(it);
            return;
        }
    }
    throw platform::Error("Removed object from set that it isn't in.");
}

} // namespace gantry

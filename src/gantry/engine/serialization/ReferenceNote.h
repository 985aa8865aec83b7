#pragma once

#include <memory>
#include <string>

#include "korvex/injection/FieldValue.h"

namespace gantry {

class IEntity;

// An element that names its value instead of holding it: a named object, a component of a named
// entity, a component of the same entity, or an entity made from a template. Resolved at once
// when its target exists, else kept and tried again.
struct ReferenceNote {
    korvex::injection::FieldValue owner; // whose field receives the target
    std::string fieldName;
    std::string nameReference;
    std::string componentReference;
    std::string componentName;
    std::string objectReference;
    std::shared_ptr<IEntity> currentEntity;
    bool reportedMissing = false;

    // Assigns the target when found; only the first kind of reference the element carries counts.
    bool resolve();
    // Once per note.
    void reportMissing();

private:
    void assign(const korvex::injection::FieldValue& target);
    [[nodiscard]] std::string prefix() const;
};

} // namespace gantry

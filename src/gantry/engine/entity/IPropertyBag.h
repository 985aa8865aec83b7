/*
 * Declares how an object's values are probed, read and written through a PropertyReference rather
 * than by direct member access. A read takes a default value, an empty FieldValue unless the
 * caller gives one. The object also exposes its event dispatcher.
 */
#pragma once

#include "korvex/injection/FieldValue.h"
#include "platform/core/EventDispatcher.h"

namespace gantry {

class PropertyReference;

// Values reached through property paths ("@component.field", "#entity.component.field",
// "!template.component.field").
class IPropertyBag {
public:
    virtual ~IPropertyBag() = default;
    [[nodiscard]] virtual platform::EventDispatcher& eventDispatcher() = 0;
    [[nodiscard]] virtual bool doesPropertyExist(const PropertyReference& reference) = 0;
    [[nodiscard]] virtual korvex::injection::FieldValue
    getProperty(const PropertyReference& reference,
                const korvex::injection::FieldValue& defaultValue = {}) = 0;
    virtual void setProperty(const PropertyReference& reference,
                             const korvex::injection::FieldValue& value) = 0;
};

} // namespace gantry

/*
 * Finds the target that an XML element refers to and stores it in the owner's field. resolve tries
 * one kind of reference, picked by the first non-empty string, and returns false while the target
 * is absent so that the note can be tried again. reportMissing sets a flag that makes a later
 * success worth logging.
 */
#include "gantry/engine/serialization/ReferenceNote.h"

#include "gantry/engine/Gantry.h"
#include "gantry/engine/core/GTObject.h"
#include "gantry/engine/core/TemplateManager.h"
#include "gantry/engine/debug/Logger.h"
#include "gantry/engine/entity/IEntity.h"
#include "gantry/engine/entity/IEntityComponent.h"
#include "gantry/engine/serialization/Serializer.h"
#include "gantry/engine/serialization/TypeUtility.h"
#include "korvex/injection/Injectable.h"
#include "platform/core/Error.h"

namespace gantry {

using korvex::injection::FieldValue;

// Gives log lines a common start, such as "owner[target] on entity 'hero' - ", with null as the
// entity name when the note was made outside an entity.
std::string ReferenceNote::prefix() const {
    const std::string entity = currentEntity ? currentEntity->name() : std::string("null");
    return owner.toString() + "[" + fieldName + "] on entity '" + entity + "' - ";
}

void ReferenceNote::assign(const FieldValue& target) {
    const auto* d = TypeUtility::getTypeDescription(owner);
    // An empty field name marks an unnamed list element, which is appended because there is no
    // member to set.
    if (fieldName.empty() && d && d->keyed && d->keyed->append) {
        d->keyed->append(*owner.object(), target);
        return;
    }
    try {
        TypeUtility::setMember(owner, fieldName, target);
    } catch (const platform::Error& e) {
        Logger::warn(owner.toString(), "resolveReference",
                     "The field " + fieldName + " could not be set to '" + target.toString() +
                         "' due to: " + e.name() + ": " + e.message());
    }
}

bool ReferenceNote::resolve() {
    auto success = [this](const std::string& ending) {
        // Success is logged only after an earlier report of failure; references that resolve
        // normally stay silent.
        if (reportedMissing) {
            Logger::print(owner.toString(), "reportSuccess", prefix() + ending);
        }
        return true;
    };
    if (!nameReference.empty()) {
        auto object = Gantry::lookup(nameReference);
        if (!object) {
            return false;
        }
        assign(FieldValue(object));
        return success(" After failure, was able to resolve reference to named entity '" + nameReference +
                       "'");
    }
    // Tested before the component name alone, because both may be set: the name is then looked up
    // on the referenced entity, not on the current one.
    if (!componentReference.empty()) {
        auto entity = std::dynamic_pointer_cast<IEntity>(Gantry::lookup(componentReference));
        if (!entity) {
            return false;
        }
        std::shared_ptr<IEntityComponent> component;
        if (!componentName.empty()) {
            component = entity->lookupComponentByName(componentName);
        } else if (auto type = TypeUtility::getFieldType(owner, fieldName)) {
            component = entity->lookupComponentByType(*type);
        }
        if (!component) {
            return false;
        }
        assign(FieldValue(component));
        return success(" After failure, was able to find named entity '" + componentReference + "'");
    }
    if (!componentName.empty()) {
        auto component = currentEntity ? currentEntity->lookupComponentByName(componentName) : nullptr;
        if (!component) {
            return false;
        }
        assign(FieldValue(component));
        return success(" After failure, was able to find component on same entity named '" + componentName +
                       "'");
    }
    if (!objectReference.empty()) {
        TemplateManager* templates = Gantry::templateManager();
        // Making the entity clears the serializer's current entity; the one being read goes on.
        Serializer& serializer = Serializer::instance();
        auto reading = serializer.currentEntity();
        auto made = templates ? templates->instantiateEntity(objectReference) : nullptr;
        serializer.setCurrentEntity(reading);
        assign(FieldValue(made));
        // Counts as resolved even when nothing was made: the field then receives the null result
        // and the template is not tried again.
        return true;
    }
    return false;
}

void ReferenceNote::reportMissing() {
    if (reportedMissing) {
        return;
    }
    std::string message;
    if (!nameReference.empty()) {
        message = "Couldn't resolve reference to named entity '" + nameReference + "'";
    } else if (!componentReference.empty()) {
        message = " Couldn't find named entity '" + componentReference + "'";
    } else if (!componentName.empty()) {
        message = " Couldn't find component on same entity named '" + componentName + "'";
    }
    Logger::warn(owner.toString(), "reportMissing", prefix() + message);
    // Silences further reports and lets a later resolve announce its success.
    reportedMissing = true;
}

} // namespace gantry

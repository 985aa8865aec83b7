#pragma once

#include <string>

#include "platform/core/Event.h"

namespace backend::seams {
class IStructureEntity;
}

namespace vess::events {

// A building's event on the global bus ("STRUCTURE_UPGRADE_COMPLETE", StructureEvent), with the
// building; not owned, valid during the dispatch.
class StructureEntityEvent : public platform::EventBase<StructureEntityEvent> {
public:
    StructureEntityEvent(std::string type, backend::seams::IStructureEntity* entity)
        : EventBase(std::move(type), false, false), structureEntity(entity) {}

    backend::seams::IStructureEntity* structureEntity;
};

} // namespace vess::events

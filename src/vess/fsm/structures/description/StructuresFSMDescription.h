#pragma once

#include <memory>

#include "platform/core/Singleton.h"
#include "vess/managers/ISingleton.h"

namespace gantry {
class MachineDescription;
}

namespace vess::fsm {

// The three machine descriptions islands and buildings share, read by the serializer from XML held
// in the program: buildings (`normalFSMDescription`), crafters (`researchFSMDescription`) and
// islands (`islandFSMDescription`). Every start and soft restart drops them (`reset`) and reads
// them again (`initialize`); machines made earlier keep the descriptions they hold.
class StructuresFSMDescription final : public platform::Singleton<StructuresFSMDescription>,
                                       public vess::managers::ISingleton {
    friend Singleton;
    // The constructor's token: nothing outside this class can make one, so nothing else can make
    // a second instance.
    class SingletonEnforcer {
        friend class StructuresFSMDescription;
        SingletonEnforcer() = default;
    };

public:
    explicit StructuresFSMDescription(SingletonEnforcer);

    // Reads the building, the crafter and the island description, in that order.
    void initialize() override;
    void reset() override;
    [[nodiscard]] bool isReady() const override { return isReady_; }

    // None before `initialize` and after `reset`.
    [[nodiscard]] const std::shared_ptr<gantry::MachineDescription>& normalFSMDescription() const {
        return normal_;
    }
    [[nodiscard]] const std::shared_ptr<gantry::MachineDescription>& researchFSMDescription() const {
        return research_;
    }
    [[nodiscard]] const std::shared_ptr<gantry::MachineDescription>& islandFSMDescription() const {
        return island_;
    }

    // The documents, as held in the program.
    static const char* const NORMAL_XML;
    static const char* const RESEARCH_XML;
    static const char* const ISLAND_XML;

private:
    StructuresFSMDescription() : StructuresFSMDescription(SingletonEnforcer{}) {}
    bool isReady_ = false;
    std::shared_ptr<gantry::MachineDescription> normal_;
    std::shared_ptr<gantry::MachineDescription> research_;
    std::shared_ptr<gantry::MachineDescription> island_;
};

} // namespace vess::fsm

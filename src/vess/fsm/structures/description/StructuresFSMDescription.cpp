/*
 * Turns three embedded XML documents into machine descriptions and keeps them for all controllers
 * to share. The documents name state classes, callbacks and duration values as text, so the
 * classes are described before reading begins and the names must match what the controllers
 * describe. In the building document, locked and upgrade last for buildTime and then lead to
 * idle_forever: an upgrade of 90 seconds yields 90000 ms, with onEnterUpgradeState at its start
 * and onExitUpgradeState at its end. The waiting states lead back to themselves, so running out of
 * time does not move the machine elsewhere.
 */
#include "vess/fsm/structures/description/StructuresFSMDescription.h"

#include "gantry/components/stateMachine/MachineDescription.h"
#include "gantry/engine/FrameworkTypes.h"
#include "gantry/engine/serialization/Serializer.h"
#include "platform/codec/Xml.h"
#include "vess/fsm/base/states/BaseState.h"
#include "vess/fsm/structures/states/StructureState.h"

namespace vess::fsm {

// Every state is a StructureState and every transition a Transition keyed "onComplete"; no state
// sets a fixed duration, so each lasts what its controller's named value says.
const char* const StructuresFSMDescription::NORMAL_XML = R"(<description>
    <defaultState>idle_forever</defaultState>
    <states>
        <locked type="com.tovrin.vess.fsm.structures.states.StructureState">
            <durationFunction>buildTime</durationFunction>
            <state>locked</state>
            <exitCallback>onExitLockState</exitCallback>
            <transitions>
                <onComplete type="com.gantry.components.stateMachine.Transition">
                    <targetState>idle_forever</targetState>
                </onComplete>
            </transitions>
        </locked>
        <waiting_for_be type="com.tovrin.vess.fsm.structures.states.StructureState">
            <durationFunction>infiniteTime</durationFunction>
            <state>waiting_for_be</state>
            <transitions>
                <onComplete type="com.gantry.components.stateMachine.Transition">
                    <targetState>waiting_for_be</targetState>
                </onComplete>
            </transitions>
        </waiting_for_be>
        <upgrade type="com.tovrin.vess.fsm.structures.states.StructureState">
            <durationFunction>buildTime</durationFunction>
            <state>upgrade</state>
            <enterCallback>onEnterUpgradeState</enterCallback>
            <exitCallback>onExitUpgradeState</exitCallback>
            <transitions>
                <onComplete type="com.gantry.components.stateMachine.Transition">
                    <targetState>idle_forever</targetState>
                </onComplete>
            </transitions>
        </upgrade>
        <idle_forever type="com.tovrin.vess.fsm.structures.states.StructureState">
            <durationFunction>infiniteTime</durationFunction>
            <state>idle_forever</state>
            <transitions>
                <onComplete type="com.gantry.components.stateMachine.Transition">
                    <targetState>idle_forever</targetState>
                </onComplete>
            </transitions>
        </idle_forever>
    </states>
</description>)";

// The crafter's machine. Every onComplete leads back to its own state, so time alone does not take
// it from idle_forever to work or from work to work_complete; those moves need an explicit state
// change. The names workTime, onResearchStart, onResearchFinish and finishResearch must be
// described by the controller that uses this document, since a name it lacks is skipped without an
// error.
const char* const StructuresFSMDescription::RESEARCH_XML = R"(<description>
    <defaultState>idle_forever</defaultState>
    <states>
        <idle_forever type="com.tovrin.vess.fsm.structures.states.StructureState">
            <durationFunction>infiniteTime</durationFunction>
            <state>idle_forever</state>
            <transitions>
                <onComplete type="com.gantry.components.stateMachine.Transition">
                    <targetState>idle_forever</targetState>
                </onComplete>
            </transitions>
        </idle_forever>
        <work type="com.tovrin.vess.fsm.structures.states.StructureState">
            <durationFunction>workTime</durationFunction>
            <state>work</state>
            <enterCallback>onResearchStart</enterCallback>
            <exitCallback>onResearchFinish</exitCallback>
            <transitions>
                <onComplete type="com.gantry.components.stateMachine.Transition">
                    <targetState>work</targetState>
                </onComplete>
            </transitions>
        </work>
        <work_complete type="com.tovrin.vess.fsm.structures.states.StructureState">
            <durationFunction>infiniteTime</durationFunction>
            <state>work_complete</state>
            <enterCallback>finishResearch</enterCallback>
            <transitions>
                <onComplete type="com.gantry.components.stateMachine.Transition">
                    <targetState>work_complete</targetState>
                </onComplete>
            </transitions>
        </work_complete>
    </states>
</description>)";

// The island's machine, with only an idle and a locked state. Unlike a building's lock, which
// lasts for buildTime, this one lasts for infiniteTime, 999999999 ms in BaseGameplayController, so
// an unlock normally comes from an explicit state change. Leaving the lock runs onExitLockState,
// as it does for a building.
const char* const StructuresFSMDescription::ISLAND_XML = R"(<description>
    <defaultState>idle_forever</defaultState>
    <states>
        <idle_forever type="com.tovrin.vess.fsm.structures.states.StructureState">
            <durationFunction>infiniteTime</durationFunction>
            <state>idle_forever</state>
            <transitions>
                <onComplete type="com.gantry.components.stateMachine.Transition">
                    <targetState>idle_forever</targetState>
                </onComplete>
            </transitions>
        </idle_forever>
        <locked type="com.tovrin.vess.fsm.structures.states.StructureState">
            <durationFunction>infiniteTime</durationFunction>
            <state>locked</state>
            <exitCallback>onExitLockState</exitCallback>
            <transitions>
                <onComplete type="com.gantry.components.stateMachine.Transition">
                    <targetState>idle_forever</targetState>
                </onComplete>
            </transitions>
        </locked>
    </states>
</description>)";

namespace {
// Creates an empty description and has the serializer fill that same object, which is why the
// call's own result is dropped. The pointer returned is never null, and each call makes a separate
// description, even for the same text.
std::shared_ptr<gantry::MachineDescription> read(const char* xml) {
    auto description = std::make_shared<gantry::MachineDescription>();
    const platform::XmlNode document = platform::Xml::parse(xml);
    (void)gantry::Serializer::instance().deserialize(korvex::injection::FieldValue(description), document);
    return description;
}
} // namespace

// Parses nothing: the three pointers stay null and isReady stays false until initialize runs.
StructuresFSMDescription::StructuresFSMDescription(SingletonEnforcer) {}

void StructuresFSMDescription::initialize() {
    // The framework's types and both state types come before the first read, because the documents
    // refer to classes such as Transition and StructureState by name only. A document that uses a
    // new state class needs that class described here as well.
    gantry::registerFrameworkTypes();
    (void)BaseState::describeStatic();
    (void)StructureState::describeStatic();
    normal_ = read(NORMAL_XML);
    research_ = read(RESEARCH_XML);
    island_ = read(ISLAND_XML);
    // Set last, so that isReady does not answer true while one of the three descriptions is still
    // to be read.
    isReady_ = true;
}

// Gives up only this object's references; a description lives on while a machine shares it. The
// accessors return references to these very members, so a caller that kept such a reference sees
// null from here on, while one that copied the pointer keeps its description.
void StructuresFSMDescription::reset() {
    normal_.reset();
    research_.reset();
    island_.reset();
    isReady_ = false;
}

} // namespace vess::fsm

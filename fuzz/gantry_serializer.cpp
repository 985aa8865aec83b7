// XML into the framework's objects through the serializer: a machine description, a hinted map
// and an entity. Whatever the document names (unknown classes, deep nesting, references that
// never resolve, fields of the wrong type), the reading ends in diagnostics or an error to the
// caller, never a crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "GantryFuzzSupport.h"
#include "gantry/components/stateMachine/MachineDescription.h"
#include "gantry/engine/Gantry.h"
#include "gantry/engine/core/Dictionary.h"
#include "gantry/engine/core/GTGroup.h"
#include "gantry/engine/entity/Entity.h"
#include "gantry/engine/entity/EntityPool.h"
#include "gantry/engine/serialization/Serializer.h"
#include "platform/codec/CodecError.h"
#include "platform/codec/Xml.h"
#include "platform/core/Error.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"

namespace {
void startOnce() {
    static const bool started = [] {
        gantryfuzz::quiet();
        gantry::Gantry::startup();
        vess::fsm::StructuresFSMDescription::instance().initialize(); // registers the game's state classes
        return true;
    }();
    (void)started;
}

template <class F> void guarded(F&& read) {
    try {
        read();
    } catch (const platform::Error&) {
        // An unknown class or nesting beyond the bound: the caller's error, as designed.
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    startOnce();
    platform::XmlNode root;
    try {
        root = platform::Xml::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const platform::CodecError&) {
        return 0;
    }
    auto& serializer = gantry::Serializer::instance();
    using korvex::injection::FieldValue;

    const FieldValue description(std::make_shared<gantry::MachineDescription>());
    const FieldValue map(std::make_shared<gantry::Dictionary>());
    guarded([&] { (void)serializer.deserialize(description, root); });
    guarded([&] {
        (void)serializer.deserialize(map, root, std::string("com.gantry.components.stateMachine.BasicState"));
    });
    auto entity = gantry::EntityPool::allocateEntity();
    guarded([&] {
        entity->initialize("fuzzed");
        (void)serializer.deserialize(FieldValue(entity), root);
        serializer.reportMissingReferences();
    });
    std::vector<FieldValue> made = gantryfuzz::everyComponent();
    made.push_back(description);
    made.push_back(map);
    serializer.reset();
    gantryfuzz::breakCycles(std::move(made));
    entity->destroy();
    gantry::Gantry::rootGroup()->clear();
    gantry::EntityPool::reset();
    return 0;
}

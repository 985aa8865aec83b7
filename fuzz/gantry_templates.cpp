// XML descriptions into the template manager: the root and each of its child elements are added
// as descriptions, then every name is made as an entity and as a group. Template chains and group
// references that loop, missing names, unknown classes and deep nesting end in debug lines and
// empty answers, never a crash; failed groups take apart what they made.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "GantryFuzzSupport.h"
#include "gantry/engine/Gantry.h"
#include "gantry/engine/core/GTGroup.h"
#include "gantry/engine/core/TemplateManager.h"
#include "gantry/engine/entity/EntityPool.h"
#include "gantry/engine/entity/IEntity.h"
#include "gantry/engine/serialization/Serializer.h"
#include "platform/codec/CodecError.h"
#include "platform/codec/Xml.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gantryfuzz::quiet();
    platform::XmlNode root;
    try {
        root = platform::Xml::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const platform::CodecError&) {
        return 0;
    }

    gantry::Gantry::reset();
    gantry::Gantry::startup();
    vess::fsm::StructuresFSMDescription::instance().initialize();
    gantry::TemplateManager& templates = *gantry::Gantry::templateManager();

    std::set<std::string> names;
    auto add = [&](const platform::XmlNode& xml) {
        if (xml.isElement()) {
            templates.addXML(xml, "fuzz", 1);
            names.insert(xml.attribute("name"));
        }
    };
    add(root);
    for (const auto& child : root.children()) {
        add(child);
    }
    for (const auto& name : names) {
        (void)templates.instantiateEntity(name);
        (void)templates.instantiateGroup(name);
    }
    gantry::Serializer::instance().reset();
    gantryfuzz::breakCycles(gantryfuzz::everyComponent());
    gantry::Gantry::rootGroup()->clear();
    gantry::EntityPool::reset();
    return 0;
}

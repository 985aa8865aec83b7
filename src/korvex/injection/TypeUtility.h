#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "korvex/injection/Injectable.h"
#include "korvex/injection/TypeDescription.h"
#include "platform/amf/Value.h"

namespace korvex::injection {

// Class descriptions and a few reflection queries over them, by registration instead of run-time
// reflection.
class TypeUtility {
public:
    using Instantiator = std::function<std::shared_ptr<void>()>;

    static void registerInstantiator(const std::string& typeName, Instantiator instantiator);
    [[nodiscard]] static std::string getObjectClassName(const Injectable& object);
    // The qualified name of a class known to the class registry; throws when nothing has the name.
    [[nodiscard]] static std::string getClassFromName(const std::string& className);
    // "String" gives an empty text, a kept instantiator its result, a registered class a new object;
    // otherwise (unless suppressed) two warnings and none.
    [[nodiscard]] static std::shared_ptr<void> instantiate(const std::string& className,
                                                           bool suppressError = false);
    [[nodiscard]] static std::optional<std::string> getFieldType(const Injectable& object,
                                                                 const std::string& field);
    [[nodiscard]] static bool isDynamic(const Injectable& object);
    [[nodiscard]] static std::optional<std::string> getTypeHint(const Injectable& object,
                                                                const std::string& field);
    [[nodiscard]] static std::optional<Metadata> getEditorData(const Injectable& object,
                                                               const std::string& field);
    [[nodiscard]] static const TypeDescription& getTypeDescription(const Injectable& object);
    // None for a name no described class has.
    [[nodiscard]] static const TypeDescription* getClassDescription(const std::string& className);
    // Readable variables and properties, then the dynamic properties of `dynamicPart` when given.
    [[nodiscard]] static std::vector<std::string>
    getListOfPublicFields(const Injectable* object, const platform::amf::Value& dynamicPart = {});

    static void keep(const TypeDescription& description);
};

} // namespace korvex::injection

#pragma once

#include <functional>
#include <memory>
#include <string>

namespace korvex::injection {

class Injectable;
struct TypeDescription;

// What the tables know of a declared class beyond its description, for code that works from a
// class's name alone: whether an object is an instance of it (interfaces included), its new
// instances as Injectable objects, and its description before any instance exists.
struct ClassFacts {
    std::function<bool(const Injectable& object)> isInstance;
    // Turns what the class registry's factory made into the Injectable; empty for classes that are
    // not Injectable.
    std::function<std::shared_ptr<Injectable>(const std::shared_ptr<void>& made)> asInjectable;
    // Empty for classes without a static description.
    std::function<const TypeDescription*()> describe;
};

void registerClassFacts(const std::string& qualifiedName, ClassFacts facts);
// None for a name never declared.
[[nodiscard]] const ClassFacts* findClassFacts(const std::string& qualifiedName);

} // namespace korvex::injection

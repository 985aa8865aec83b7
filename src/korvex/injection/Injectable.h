#pragma once

#include "korvex/injection/TypeDescription.h"

namespace korvex::injection {

// A class the injector can fill: it answers its own description, so the injector finds the
// dynamic type's members without run-time reflection. Implement korvexDescription() with
// `describe<YourClass>(...)` in the class's source file, next to the class.
class Injectable {
public:
    virtual ~Injectable() = default;
    [[nodiscard]] virtual const TypeDescription& korvexDescription() const = 0;
};

} // namespace korvex::injection

#pragma once

#include <memory>
#include <string>

namespace gantry {

class IEntityComponent;

// A component added while its entity defers registration, with the name it will be registered under.
struct PendingComponent {
    std::shared_ptr<IEntityComponent> item;
    std::string name;
};

} // namespace gantry

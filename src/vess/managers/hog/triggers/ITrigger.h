#pragma once

#include <map>
#include <memory>
#include <string>

namespace platform::gpu {
class DisplayObject;
}

namespace vess::managers::hog::triggers {

// A special object's symbol name to 1 while it waits to be found, 0 once found. The special-scene
// controller builds it and shares it with its trigger, which writes the zeros.
using SpecialObjectList = std::map<std::string, int>;

// Watches a special module for its challenge and announces "trigger_complete" on the scene bus
// when it is met.
class ITrigger {
public:
    virtual ~ITrigger() = default;
    // Every find, before the controller's own handling; `object` is named by its symbol name.
    virtual void onObjectSelected(const platform::gpu::DisplayObject& object) = 0;
    virtual void triggerComplete() = 0;
    // At the module's end, once the controller has decided how play goes on.
    virtual void dispose() = 0;
};

} // namespace vess::managers::hog::triggers

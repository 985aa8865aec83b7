#pragma once

#include <string>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"

namespace extensions {

// A native-extension context as its platform implementations see it: an event source (the status
// events it relays) that calls native functions by name.
class INativeExtensionContext : public platform::EventDispatcher {
public:
    virtual void initialize(const platform::amf::Value& options = {}) = 0;
    virtual void destroy() = 0;
    virtual platform::amf::Value call(const std::string& name,
                                      const std::vector<platform::amf::Value>& args = {}) = 0;
};

} // namespace extensions

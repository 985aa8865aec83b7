#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec/XmlNode.h"

namespace gantry {

class IEntity;

// What one name of the template manager holds: an XML description, an entity callback or a
// group callback.
struct ThingReference {
    using EntityCallback = std::function<std::shared_ptr<IEntity>()>;
    using GroupCallback = std::function<std::vector<std::shared_ptr<IEntity>>()>;

    int version = 0;
    std::optional<platform::XmlNode> xmlData;
    EntityCallback entityCallback;
    GroupCallback groupCallback;
    std::string identifier;
};

} // namespace gantry

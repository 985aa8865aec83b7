#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gantry/engine/core/ThingReference.h"
#include "platform/codec/XmlNode.h"
#include "platform/core/EventDispatcher.h"

namespace gantry {

class IEntity;

// Named XML descriptions (`template`, `entity`, `group`) and named callbacks, and the entities and
// lists of entities made from them. A template names its parent in `template`; the chain is applied
// from the most distant ancestor down, then the entity's own components. Failures are debug lines
// and answer nothing; a failed group destroys what it had made.
class TemplateManager : public platform::EventDispatcher {
public:
    using EntityCallback = ThingReference::EntityCallback;
    using GroupCallback = ThingReference::GroupCallback;
    using EntityList = std::vector<std::shared_ptr<IEntity>>;

    void addXML(const platform::XmlNode& xml, const std::string& identifier, int version);
    // Every thing of that identifier (callbacks carry the empty one).
    void removeXML(const std::string& identifier);
    // The stored element, editable in place ("!" property paths write into it); null when the name
    // holds no XML or, with `xmlType1` given, its tag is neither type.
    [[nodiscard]] platform::XmlNode* getXML(const std::string& name, const std::string& xmlType1 = {},
                                            const std::string& xmlType2 = {});
    void registerEntityCallback(const std::string& name, EntityCallback callback);
    void registerGroupCallback(const std::string& name, GroupCallback callback);
    void unregisterEntityCallback(const std::string& name);
    void unregisterGroupCallback(const std::string& name);
    // The class new entities are made of instead of taking one from the pool; empty: the pool.
    void setEntityType(std::string className) { entityType_ = std::move(className); }

    [[nodiscard]] std::shared_ptr<IEntity> instantiateEntity(const std::string& name);
    [[nodiscard]] std::shared_ptr<IEntity> instantiateEntityFromXML(const platform::XmlNode& xml);
    // Throws for a name holding an entity callback; nothing when the group fails.
    [[nodiscard]] std::optional<EntityList> instantiateGroup(const std::string& name);

private:
    bool expandGroup(const std::string& name, EntityList& out, std::set<std::string>& visited);
    std::shared_ptr<IEntity> makeEntity();

    std::map<std::string, ThingReference> things_;
    bool inGroup_ = false;
    std::string entityType_;
};

} // namespace gantry

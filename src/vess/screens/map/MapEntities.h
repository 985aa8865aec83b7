#pragma once

#include <memory>
#include <string>
#include <vector>

namespace backend::VO {
class IslandTypeVO;
class StructureVO;
} // namespace backend::VO
namespace vess::entities {
class WorldObjectEntity;
}
namespace vess::worldengine {
class WorldObjectRenderer;
}

namespace vess::screens::map {

// What the map screens ask of an island entity beyond the map entity it is.
class IMapIsland {
public:
    virtual ~IMapIsland() = default;
    [[nodiscard]] virtual std::shared_ptr<entities::WorldObjectEntity> entity() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const backend::VO::IslandTypeVO> islandType() const = 0;
    // The zeppelin marker of the last kingdom visited, by its controller's rules.
    virtual void addZeppelinToWorldView() = 0;
    virtual void destroy() = 0;
};

// What the map screens ask of a building beyond the map entity it is.
class IMapStructure {
public:
    virtual ~IMapStructure() = default;
    [[nodiscard]] virtual std::shared_ptr<entities::WorldObjectEntity> entity() const = 0;
    // Its base type's key, and that base type's `type` ("normal", "character", ...).
    [[nodiscard]] virtual std::string baseKey() const = 0;
    [[nodiscard]] virtual std::string baseType() const = 0;
    // A character building of a kingdom that is not completed is not drawn.
    [[nodiscard]] virtual bool exemptFromRendering() const = 0;
    virtual void toggleCharStructure(bool on) = 0;
    virtual void destroy() = 0;
};

// Where the map screens get their entities and the little they read of the island registry: the
// adapter of the world engine gives the real ones, tests their fixtures.
class IMapEntitySource {
public:
    virtual ~IMapEntitySource() = default;
    [[nodiscard]] virtual std::shared_ptr<IMapIsland>
    createIslandEntity(const std::shared_ptr<const backend::VO::IslandTypeVO>& type) = 0;
    // The island's ambient animations and ground-tap effects on its map.
    [[nodiscard]] virtual std::shared_ptr<entities::WorldObjectEntity>
    createInteractiveEntity(const std::string& islandKey) = 0;
    [[nodiscard]] virtual std::shared_ptr<IMapStructure>
    createFriendStructure(const std::shared_ptr<backend::VO::StructureVO>& record) = 0;
    // The structure manager's buildings of the island, in its order (rendering exemption not applied).
    [[nodiscard]] virtual std::vector<std::shared_ptr<IMapStructure>>
    structuresOfIsland(const std::string& key) = 0;
    [[nodiscard]] virtual bool canShowIsland(const std::string& key) const = 0;
    [[nodiscard]] virtual bool isIslandCompleted(const std::string& key) const = 0;
    [[nodiscard]] virtual bool canSetNightMode(const std::string& key) const = 0;
    // The world map's coming-soon banner, made anew at each showing.
    [[nodiscard]] virtual std::shared_ptr<worldengine::WorldObjectRenderer> createComingSoonBanner() = 0;
    // The world map and its island entities have gone (a soft restart or a change of city): what
    // the islands shared across maps (the zeppelin picture requested for the hub button) goes too.
    virtual void onWorldMapReset() = 0;
    // The layout scale: half the device's content scale factor.
    [[nodiscard]] virtual double layoutScale() const = 0;
};

} // namespace vess::screens::map

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Point.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace backend::VO {
class IslandTypeVO;
}

namespace vess::entities::entityTypes::islands {

class IslandNameRenderer;

// A kingdom island: its kingdom look (zoomed) or its world-map look. Its art may carry the place
// of the island's name ("island_name"); on the world map, in any locale but "en_us", the island
// gets its localised name there once, on the world map's overlay layer, which keeps it.
class IslandRenderer final : public worldengine::WorldObjectRenderer {
public:
    using TypePtr = std::shared_ptr<const backend::VO::IslandTypeVO>;

    static constexpr const char* ISLAND_NAME = "island_name";
    static constexpr const char* CENTER_POINT = "center_point";
    static constexpr const char* NAME_PREFIX = "islandRenderer-";
    static constexpr const char* WORLD_MAP_SCREEN = "world_map_screen";
    static constexpr const char* ISLAND_SCREEN_PREFIX = "game_island_screen_";
    static constexpr const char* FRIEND_ISLAND_SCREEN = "friend_island_screen";
    static constexpr const char* NAMES_GROUP = "inventory";

    // `entity` is not owned.
    IslandRenderer(ConstructionKey key, entities::WorldObjectEntity* entity, TypePtr typevo, bool zoomed);
    ~IslandRenderer() override;

    // "" for an asset key that is no plain path segment (the load then fails).
    [[nodiscard]] std::string getPath() const;
    [[nodiscard]] static std::string pathFor(const backend::VO::IslandTypeVO* type, bool zoomed);
    // Loads the record's folder, unless a load is still in progress.
    void changeVo(TypePtr typevo);

    [[nodiscard]] bool zoomed() const { return _zoomed; }
    [[nodiscard]] const TypePtr& typeVO() const { return _typevo; }
    [[nodiscard]] const std::shared_ptr<IslandNameRenderer>& nameRenderer() const { return _nameRenderer; }
    [[nodiscard]] const std::optional<platform::Point>& islandNamePosition() const {
        return _islandNamePosition;
    }

    void dispose() override;

protected:
    [[nodiscard]] std::shared_ptr<assets::loader::ObjectAssetLoader> createLoader() override;
    void onAssetLoaded() override;

private:
    void takeNamePlace();
    void addLocalisedName();

    TypePtr _typevo;
    bool _zoomed;
    std::shared_ptr<IslandNameRenderer> _nameRenderer;
    std::optional<platform::Point> _islandNamePosition;
};

} // namespace vess::entities::entityTypes::islands

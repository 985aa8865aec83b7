#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/screens/WorldScreen.h"

namespace vess::worldengine::display {
class WorldBackgroundTiles;
}
namespace vess::worldengine::collision {
class HitTestHandler;
}

namespace vess::screens::map {

// One object of a test map: a folder (a catalogue path with its macros), where it stands in map
// coordinates, its layer and its sort key in the layer.
struct TestMapObject {
    std::string folder;
    double x = 0;
    double y = 0;
    int layer = WorldScreen::CONTENT_OBJECT;
    int layerIndex = 0;
};

// A plain map entity of a test map: its zoomed renderer loads its folder; a tap on its picture
// switches its glow, is traced and takes the tap; a hovering pointer over it shows the "button".
class TestMapEntity : public entities::WorldObjectEntity {
public:
    explicit TestMapEntity(TestMapObject object) : object_(std::move(object)) {
        setLayerIndex(object_.layerIndex);
    }
    [[nodiscard]] const TestMapObject& object() const { return object_; }
    [[nodiscard]] int taps() const { return taps_; }
    bool handleClick(const HitObject& hit, const platform::Point* localPoint = nullptr) override;
    bool handleRollOver(const HitObject& hit, const platform::Point* localPoint = nullptr) override;

protected:
    [[nodiscard]] RendererPtr createZoomedRenderer() override;

private:
    TestMapObject object_;
    int taps_ = 0;
    bool glowing_ = false;
};

// A map screen that stands in for the world and island maps until they are built: the world
// backdrop under a few objects of generated folders. Content objects are entities, the others
// plain renderers of their layer. It counts as loaded once the backdrop and every renderer have
// arrived (a failed one included); taps and a hovering pointer go through a hit-test handler over
// the container, with the entities' renderers registered as the world map registers its islands;
// the container may not leave the map's edges.
//
// Made by shared pointer, then `build` attaches the objects (an entity holds its screen weakly).
class TestMapScreen : public WorldScreen {
public:
    static constexpr const char* SCREEN_TYPE = "test_map_screen";

    TestMapScreen(std::vector<TestMapObject> objects, double mapWidth, double mapHeight, double maxScale = 2);
    ~TestMapScreen() override;

    void build();
    [[nodiscard]] const std::vector<std::shared_ptr<TestMapEntity>>& entities() const { return entities_; }
    [[nodiscard]] const std::vector<RendererPtr>& plainRenderers() const { return plain_; }
    [[nodiscard]] const std::shared_ptr<worldengine::display::WorldBackgroundTiles>& backdrop() const {
        return backdrop_;
    }
    // Bakes a layer's holder into static quads (a benchmark's static backdrop layers).
    void flattenLayer(int type) {
        if (auto* holder = getRendererSprite(type)) {
            holder->flatten();
        }
    }
    [[nodiscard]] double mapWidth() const { return mapWidth_; }
    [[nodiscard]] worldengine::collision::HitTestHandler* hitTestHandler() const { return hitTest_.get(); }
    [[nodiscard]] double mapHeight() const { return mapHeight_; }
    void dispose() override;

protected:
    void touched(const platform::gpu::Touch& touch) override;
    void rollOver(const platform::gpu::Touch& touch) override;
    [[nodiscard]] platform::Point getCorrectedPosition(double x, double y) override;

private:
    void checkLoaded();

    std::vector<TestMapObject> objects_;
    double mapWidth_;
    double mapHeight_;
    std::shared_ptr<worldengine::display::WorldBackgroundTiles> backdrop_;
    bool backdropComplete_ = false;
    std::vector<std::shared_ptr<TestMapEntity>> entities_;
    std::vector<RendererPtr> plain_;
    std::vector<platform::ScopedListener> listeners_;
    std::unique_ptr<worldengine::collision::HitTestHandler> hitTest_;
};

} // namespace vess::screens::map

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "vess/HOG/helper/ICameraSurround.h"
#include "vess/managers/hog/ISceneFlow.h"
#include "vess/screens/MapScreenFixture.h"

namespace sceneviewtest {

// The module around the scene view's widgets, as their owners hand it to them: the top HUD and the
// object list the camera follows, and the scene flow the list asks. What they are asked goes in one
// log.
struct SceneDoubles : vess::HOG::helper::ICameraSurround, vess::managers::hog::ISceneFlow {
    std::vector<std::string>* log;
    // Where a tile says its special object's time ran out.
    platform::EventDispatcher hudTarget;
    double hudHeight = 100;
    bool hudStands = true;
    explicit SceneDoubles(std::vector<std::string>* l) : log(l) {}

    [[nodiscard]] bool hasHud() const override { return hudStands; }
    [[nodiscard]] double getHudHeight() override { return hudHeight; }
    void resizeHandler() override { log->push_back("hud resize"); }
    void setSelectedMiniMapRegion(std::int32_t region) override {
        log->push_back("minimap " + std::to_string(region));
    }
    void cullItemsInRegion(std::int32_t region) override { log->push_back("cull " + std::to_string(region)); }

    void startScene(SceneList sceneVOList, bool, bool, std::optional<platform::amf::Value>,
                    std::function<void()>) override {
        log->push_back("start " + std::to_string(sceneVOList.size()));
    }
    [[nodiscard]] bool isSceneActive() const override { return false; }
    [[nodiscard]] std::uint32_t getMaxVisibleTiles() const override { return 4; }
    [[nodiscard]] std::optional<std::string>
    getSceneObjectTitle(const std::optional<std::string>& name) const override {
        return name ? std::optional<std::string>("Title of " + *name) : std::nullopt;
    }
    std::map<std::string, std::shared_ptr<platform::BitmapData>> snaps;
    [[nodiscard]] std::shared_ptr<platform::BitmapData>
    getSTDSceneObjectSnap(const std::string& itemName) const override {
        const auto it = snaps.find(itemName);
        return it == snaps.end() ? nullptr : it->second;
    }
};

// The map screens' stages on virtual time (960 x 640), with the module's doubles at hand.
class SceneViewTest : public mapscreentest::MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        scene = std::make_shared<SceneDoubles>(&log);
    }

    // A scene tree of one opaque picture of that size at its origin, on the GPU root.
    std::shared_ptr<platform::gpu::Sprite> sceneOfSize(double w, double h) {
        auto sp = std::make_shared<platform::gpu::Sprite>();
        sp->addChild(std::make_shared<platform::gpu::Quad>(w, h, 0x336699));
        gpuRoot->addChild(sp);
        return sp;
    }

    std::shared_ptr<SceneDoubles> scene;
};

} // namespace sceneviewtest

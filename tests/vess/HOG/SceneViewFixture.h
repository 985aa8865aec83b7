#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/seams/ISceneRun.h"
#include "backend/seams/ISceneTopHud.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/EventDispatcher.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "vess/screens/MapScreenFixture.h"

namespace sceneviewtest {

// The scene HUD and the scene flow as the scene view reaches them, writing down what they are
// asked in one log.
struct SceneSeams : backend::seams::ISceneTopHud, backend::seams::ISceneRun {
    std::vector<std::string>* log;
    platform::EventDispatcher hudTarget;
    double hudHeight = 100;
    bool hudStands = true;
    explicit SceneSeams(std::vector<std::string>* l) : log(l) {}

    platform::EventDispatcher* topHogHud() override { return hudStands ? &hudTarget : nullptr; }
    void makeAObjectSpecial(bool, std::int32_t, const std::string&) override {}
    void markSpecialObjectAsFound(const std::string&, const std::string&) override {}
    void showLsdCrossSprite() override {}
    void setComboDoneCB(std::function<void()>) override {}
    [[nodiscard]] std::int32_t maximumMultiplier() const override { return 0; }
    [[nodiscard]] double getHudHeight() override { return hudHeight; }
    void resizeHandler() override { log->push_back("hud resize"); }
    void setSelectedMiniMapRegion(std::int32_t region) override {
        log->push_back("minimap " + std::to_string(region));
    }
    std::map<std::string, std::shared_ptr<platform::DisplayObject>> tiles;
    std::shared_ptr<platform::DisplayObject> findSlotWithItemName(const std::string& name) override {
        auto it = tiles.find(name);
        return it == tiles.end() ? nullptr : it->second;
    }
    std::map<std::int32_t, std::string> inks;
    [[nodiscard]] std::optional<std::string> getInkColorForObject(std::int32_t itemsFound) const override {
        auto it = inks.find(itemsFound);
        return it == inks.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    [[nodiscard]] std::int32_t getMaxVisibleTiles() const override { return 4; }
    [[nodiscard]] std::optional<std::string> getSceneObjectTitle(const std::string& name) const override {
        return "Title of " + name;
    }
    void enableFullScreenButton() override { log->push_back("gestures on"); }
    void cullItemsInRegion(std::int32_t region) override { log->push_back("cull " + std::to_string(region)); }
};

// The map screens' stages on virtual time (960 x 640), with the scene seams installed.
class SceneViewTest : public mapscreentest::MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        scene = std::make_shared<SceneSeams>(&log);
        auto& seams = backend::seams::SeamRegistry::instance();
        seams.set<backend::seams::ISceneTopHud>(scene);
        seams.set<backend::seams::ISceneRun>(scene);
    }

    // A scene tree of one opaque picture of that size at its origin, on the GPU root.
    std::shared_ptr<platform::gpu::Sprite> sceneOfSize(double w, double h) {
        auto sp = std::make_shared<platform::gpu::Sprite>();
        sp->addChild(std::make_shared<platform::gpu::Quad>(w, h, 0x336699));
        gpuRoot->addChild(sp);
        return sp;
    }

    std::shared_ptr<SceneSeams> scene;
};

} // namespace sceneviewtest

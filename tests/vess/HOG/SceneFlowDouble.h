#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "vess/managers/hog/ISceneFlow.h"

namespace hogtest {

// The scene flow as the widgets below it ask it, handed to them as the real flow hands itself: the
// object list's slots, the objects' titles (a name without one is its own), and the starts asked of it
// with the flags of each.
struct SceneFlowDouble : vess::managers::hog::ISceneFlow {
    struct StartFlags {
        bool switchView;
        bool checkRequirements;
    };
    std::int32_t slots = 4;
    std::map<std::string, std::string> titles;
    bool active = false;
    std::vector<SceneList> started;
    std::vector<StartFlags> startFlags;

    void startScene(SceneList sceneVOList, bool switchView, bool checkRequirements,
                    std::optional<platform::amf::Value>, std::function<void()>) override {
        started.push_back(std::move(sceneVOList));
        startFlags.push_back({switchView, checkRequirements});
    }
    [[nodiscard]] bool isSceneActive() const override { return active; }
    [[nodiscard]] std::uint32_t getMaxVisibleTiles() const override {
        return static_cast<std::uint32_t>(slots);
    }
    [[nodiscard]] std::optional<std::string>
    getSceneObjectTitle(const std::optional<std::string>& name) const override {
        if (!name) {
            return std::nullopt;
        }
        const auto it = titles.find(*name);
        return it == titles.end() ? name : std::optional<std::string>(it->second);
    }
    [[nodiscard]] std::shared_ptr<platform::BitmapData>
    getSTDSceneObjectSnap(const std::string&) const override {
        return nullptr;
    }
};

} // namespace hogtest

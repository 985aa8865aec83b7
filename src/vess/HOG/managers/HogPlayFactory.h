#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "backend/VO/SceneObjectVO.h"

namespace vess::HOG::UIEventHandlers {
class HogBaseUIEventHandler;
}
namespace vess::HOG::controllers {
class HogBaseGamePlayController;
}

namespace vess::HOG::managers {

// The input handler and the gameplay controller of a module, by its scene kind. A kind with no maker
// of its own plays as "regular", which is logged once a module.
class HogPlayFactory {
public:
    using ObjectMap = std::map<std::string, std::shared_ptr<backend::VO::SceneObjectVO>>;
    using HandlerMaker =
        std::function<std::unique_ptr<UIEventHandlers::HogBaseUIEventHandler>(double width, double height)>;
    using ControllerMaker =
        std::function<std::unique_ptr<controllers::HogBaseGamePlayController>(const ObjectMap& objects)>;

    HogPlayFactory() = delete;

    [[nodiscard]] static std::unique_ptr<UIEventHandlers::HogBaseUIEventHandler>
    makeUIEventHandler(const std::string& kind, double width, double height);
    [[nodiscard]] static std::unique_ptr<controllers::HogBaseGamePlayController>
    makeGamePlayController(const std::string& kind, const ObjectMap& objects);

    // The makers by kind; the defaults are in HogPlayFactory.cpp, one line a kind.
    [[nodiscard]] static std::map<std::string, HandlerMaker>& handlerMakers();
    [[nodiscard]] static std::map<std::string, ControllerMaker>& controllerMakers();
};

} // namespace vess::HOG::managers

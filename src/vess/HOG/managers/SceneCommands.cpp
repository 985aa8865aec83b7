/*
 * Carries out the console's scene commands and answers each with one line of text. Refusals are
 * answers too: a missing name, an unknown scene or no run in progress gives a message, and no
 * action follows. The handlers keep no state between calls and ask HogManager::instance() afresh
 * for the state of the run. registerCommands ties them to their console names and hands over print
 * as their output channel.
 */
#include "vess/HOG/managers/SceneCommands.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "platform/display/Stage.h"
#include "platform/gpu/Stage.h"
#include "r51core/debug/Console.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "r51core/device/StageReference.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/core/UIComponent.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/ui/VideoCommands.h"
#include "vess/HOG/ui/popups/HogExitConfirmationPopup.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::HOG::managers {

namespace {

void print(const std::string& line) {
    r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<SceneCommands>(), line);
}

// Both finding commands end here and differ in the name their answer starts with. The finds go on
// after the answer is given.
std::string findAll(const std::string& command) {
    if (!HogManager::instance().scenePlay().findAll()) {
        return command + ": no scene is being played";
    }
    return command + ": selecting every listed object, one a second";
}

} // namespace

std::string SceneCommands::scene(const std::vector<std::string>& args) {
    if (args.empty() || args[0].empty()) {
        return "usage: scene NAME";
    }
    auto& data = vess::managers::hog::HogStaticDataManager::instance();
    const auto record = data.getSceneVO(args[0]);
    if (!record) {
        return "scene: no scene '" + args[0] + "'";
    }
    auto& flow = HogManager::instance();
    if (flow.isSceneActive()) {
        return "scene: a scene runs already";
    }
    // An LSD scene is played as its whole sequence, any other as a list of one. An empty sequence
    // falls back to the record itself, so startScene gets at least one module.
    auto modules = record->isLsdScene() ? data.getLSDSceneSequence(args[0]) : HogManager::SceneList{record};
    if (modules.empty()) {
        modules = {record};
    }
    // The outcome is read by asking the flow again afterwards: if it is still inactive, the run
    // was not taken up and the answer says so.
    flow.startScene(modules, true, false);
    return flow.isSceneActive() ? "scene: starting " + args[0] : "scene: " + args[0] + " not started";
}

std::string SceneCommands::sceneEnd() {
    return findAll(SCENE_END);
}

std::string SceneCommands::sceneFindAll() {
    return findAll(SCENE_FIND_ALL);
}

std::string SceneCommands::sceneExit() {
    if (!HogManager::instance().isSceneActive()) {
        return "scene_exit: no scene runs";
    }
    // Only the popup is opened here; this command makes no call that ends the run.
    r51core::popups::PopupManager::instance().displayPopup(
        r51core::ui::UIComponent::create<ui::popups::HogExitConfirmationPopup>());
    return "scene_exit: the exit confirmation";
}

std::string SceneCommands::sceneObjects() {
    auto& flow = HogManager::instance();
    auto* stage = r51core::device::StageReference::stage();
    if (!flow.isSceneActive() || stage == nullptr) {
        return std::string(SCENE_OBJECTS) + ": no scene is being played";
    }
    // Each object once: a find takes its object off the list and may list the next at once, which
    // is tapped too; a tap that finds nothing leaves its object listed, and it is not tapped again.
    std::vector<HogManager::DisplayObjectPtr> tappedObjects;
    int tapped = 0;
    // Passes repeat until one taps nothing new. With A and B listed and C taking A's place, the
    // first pass taps A and B, the second C, the third nothing, and the answer says 3.
    for (bool more = true; more;) {
        more = false;
        // A copy of the list as the pass begins: taps can change the flow's list, which must not
        // happen under the loop's iterators.
        const auto listed = flow.currObjects();
        for (const auto& object : listed) {
            // Asked right before the tap, since an earlier tap of the same pass may have taken
            // this object off the stage. One without a stage has no position to tap and is not
            // counted.
            const platform::gpu::Stage* gpuStage = object ? object->stage() : nullptr;
            if (gpuStage == nullptr ||
                std::find(tappedObjects.begin(), tappedObjects.end(), object) != tappedObjects.end()) {
                continue;
            }
            tappedObjects.push_back(object);
            // The GPU stage has the display list's coordinates, and the display list passes it the
            // pointer where it has nothing of its own under it.
            const auto b = object->getBounds(gpuStage);
            // The centre of the bounds: an object at x 100 and 40 wide is tapped at x 120.
            const double x = b.x + b.width / 2;
            const double y = b.y + b.height / 2;
            stage->handlePointerMove(x, y);
            stage->handlePointerDown(x, y);
            stage->handlePointerUp(x, y);
            ++tapped;
            more = true;
        }
    }
    return std::string(SCENE_OBJECTS) + ": tapped " + std::to_string(tapped) + " listed objects";
}

void SceneCommands::printFinished(const std::string& sceneName, std::int32_t total) {
    // FINISHED holds the words between name and number, so a total of 1200 for a scene "dock"
    // prints "scene dock finished: total 1200".
    print("scene " + sceneName + " " + FINISHED + " " + std::to_string(total));
}

void SceneCommands::registerCommands() {
    struct Command {
        const char* name;
        const char* docs;
        std::size_t maxArgs;
        std::function<std::string(const std::vector<std::string>&)> run;
    };
    // The number is the argument limit: one for the scene's name, none for the others. The lambdas
    // give handlers with and without arguments one signature.
    const std::vector<Command> list = {
        {SCENE, "NAME - Run a scene.", 1, [](const std::vector<std::string>& a) { return scene(a); }},
        {SCENE_END, "- Find every object of the scene, one a second.", 0,
         [](const std::vector<std::string>&) { return sceneEnd(); }},
        {SCENE_FIND_ALL, "- Select every listed object of the scene, one a second.", 0,
         [](const std::vector<std::string>&) { return sceneFindAll(); }},
        {SCENE_EXIT, "- Ask to leave the scene.", 0,
         [](const std::vector<std::string>&) { return sceneExit(); }},
        {SCENE_OBJECTS, "- Tap every listed object of the scene at its centre.", 0,
         [](const std::vector<std::string>&) { return sceneObjects(); }},
    };
    for (const auto& command : list) {
        viz::VIZManager::instance().registerGameCommand(command.name, command.docs, command.maxArgs,
                                                        command.run, print);
    }
    vess::HOG::ui::VideoCommands::registerCommand();
}

} // namespace vess::HOG::managers

#include "app/ScriptMode.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "r51core/debug/Console.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/VessSharedGame.h"
#include "vess/ui/popups/GamePopupFront.h"

namespace vessapp {

using vess::HOG::managers::HogManager;

ScriptMode::ScriptMode(vess::VessSharedGame& game) : game_(game) {
    HogManager::setFinishObserver([](const std::string& name, std::int32_t total) {
        std::printf("scene %s finished: total %d\n", name.c_str(), static_cast<int>(total));
        std::fflush(stdout);
    });
}

ScriptMode::~ScriptMode() {
    HogManager::setFinishObserver(nullptr);
}

platform::desktop::ScriptRun::Hooks ScriptMode::hooks() {
    platform::desktop::ScriptRun::Hooks h;
    h.ready = [this] { return ready(); };
    h.text = [](const platform::desktop::ScriptStep& step) { return console(step.text); };
    h.done = [] { return done(); };
    h.stop = [this] { return stop(); };
    return h;
}

bool ScriptMode::ready() const {
    return game_.startupsReached() > 0 && !game_.splashOverlay();
}

std::optional<std::string> ScriptMode::console(const std::string& line) {
    std::string name = line.substr(0, line.find(' '));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto& known = r51core::debug::Console::getCommandList();
    if (std::none_of(known.begin(), known.end(), [&](const auto& c) { return c.name == name; })) {
        return "no console command \"" + name + "\"";
    }
    r51core::debug::Console::processLine(line);
    return std::nullopt;
}

bool ScriptMode::done() {
    const auto& flow = HogManager::instance();
    const auto& view = r51core::ui::ViewManager::instance().currentViewType();
    return !flow.isSceneActive() && !flow.isSceneEnding() && !(view && *view == HogManager::HOG_VIEW);
}

int ScriptMode::stop() const {
    const auto& popups = game_.popupFront().blockingPopups();
    if (popups.empty()) {
        return 0;
    }
    std::printf("blocking popup, code %d: %s - %s\n", popups.front().code, popups.front().title.c_str(),
                popups.front().body.c_str());
    std::fflush(stdout);
    return BLOCKING_POPUP;
}

} // namespace vessapp

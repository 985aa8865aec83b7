/*
 * Counts the tutorial manager's end events by tutorial key and answers, for a list of keys,
 * whether each counts as played and how many such events have come in. registerCommand() must run
 * first, as it attaches the listener that fills the shared map run() reads.
 */
#include "vess/tutorial/utils/TutorialSavesCommand.h"

#include <map>

#include "platform/core/Error.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/ProcessReset.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::tutorial::utils {

namespace {

struct Saves {
    std::map<std::string, int> confirmed;
    // Kept so that registering again can detach the earlier listener.
    platform::ListenerHandle listener;
};

Saves& saves() {
    static Saves state;
    // A process reset clears the counts but leaves the listener attached.
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess::tutorial::utils::TutorialSavesCommand", [] { state.confirmed.clear(); });
    return state;
}

} // namespace

void TutorialSavesCommand::registerCommand() {
    auto& s = saves();
    // Without this, a second registration would leave two listeners, and each confirmed save would
    // count twice.
    s.listener.remove();
    s.confirmed.clear();
    s.listener = TutorialManager::instance().addEventListener(
        std::string(events::TutorialEvent::TUTORIAL_END_EVENT), [](platform::Event& e) {
            const auto* end = dynamic_cast<const events::TutorialEvent*>(&e);
            // An end event without a key cannot be assigned to a tutorial and is not counted. A
            // key's first event creates its entry at 0 and raises it to 1.
            if (end != nullptr && end->tutorialKey) {
                ++saves().confirmed[*end->tutorialKey];
            }
        });
    viz::VIZManager::instance().registerGameCommand(
        NAME,
        "KEY... - Tells for each tutorial whether it counts as played and how many of its saves the "
        "server confirmed in this run.",
        16, [](const std::vector<std::string>& words) { return run(words); },
        [](const std::string& line) {
            r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<TutorialSavesCommand>(), line);
        });
}

std::string TutorialSavesCommand::run(const std::vector<std::string>& keys) {
    if (keys.empty()) {
        return "usage: tutorial_saves KEY...";
    }
    auto& manager = TutorialManager::instance();
    std::string line = "tutorial saves: ";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& key = keys[i];
        std::string played;
        try {
            played = manager.isTutorialPlayed(key) ? "played" : "not played";
        } catch (const platform::Error& e) {
            // The error takes the place of this key's answer only, so the remaining keys are still
            // reported.
            played = e.message();
        }
        // Looked up with find() so that asking about a key does not add it to the map.
        const auto it = saves().confirmed.find(key);
        const int count = it == saves().confirmed.end() ? 0 : it->second;
        line += (i == 0 ? "" : "; ") + key + " " + played + ", " + std::to_string(count) +
                (count == 1 ? " save confirmed" : " saves confirmed");
    }
    return line;
}

} // namespace vess::tutorial::utils

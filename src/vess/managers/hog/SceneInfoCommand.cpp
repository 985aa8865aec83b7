/*
 * Prints a report on one scene and the objects a seeded choice would hide in it. describe looks
 * the scene up, seeds the shared random source, asks RandomObjectSelector for the objects and then
 * the loot controller for the finds that carry rewards, returning one text per line.
 * registerCommand ties it to the console with two callbacks: one joins the lines into a single
 * text, the other splits such a text again for the log. The seeding outlasts the call, so later
 * draws from that source continue from it.
 */
#include "vess/managers/hog/SceneInfoCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "backend/VO/ValueText.h"
#include "platform/core/Random.h"
#include "r51core/debug/Console.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "vess/datatypes/hog/SceneRun.h"
#include "vess/managers/hog/HogLootRewardController.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/hog/RandomObjectSelector.h"
#include "vess/viz/VIZManager.h"

namespace vess::managers::hog {

using backend::VO::textOf;

namespace {

constexpr const char* USAGE = "usage: scene_info NAME [LEVEL] [SEED]";

// A word that is no number reads as 0.
double levelOf(const std::string& text) {
    double v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole word must be a number, so "2x" gives 0. from_chars also accepts "inf" and "nan",
    // which isfinite turns away.
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(v) ? v : 0.0;
}

// A minus sign, a fraction or a value beyond 64 bits gives 0 as well.
std::uint64_t seedOf(const std::string& text) {
    std::uint64_t v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && ptr == text.data() + text.size() ? v : 0;
}

// The stream drops trailing zeros and keeps six significant digits: 3 prints as "3", where
// std::to_string would give "3.000000".
std::string number(double v) {
    std::ostringstream os;
    os << v;
    return os.str();
}

std::string orNone(const backend::VO::Text& text) {
    return backend::VO::isNullOrEmpty(text) ? "-" : *text;
}

// An empty word counts as absent, so a SEED can follow an empty LEVEL.
bool given(const std::vector<std::string>& args, std::size_t i) {
    return i < args.size() && !args[i].empty();
}

} // namespace

std::vector<std::string> SceneInfoCommand::describe(const std::vector<std::string>& args) {
    if (!given(args, 0)) {
        return {USAGE};
    }
    const std::string& name = args[0];
    const auto& data = HogStaticDataManager::instance();
    const auto scene = data.getSceneVO(name);
    // Returns before the random source is seeded, so an unknown name leaves it as it was.
    if (!scene) {
        return {"scene_info: no scene '" + name + "'"};
    }
    const auto& mastery = HogMasteryManager::instance();
    // Read even when LEVEL is given, as the mastery line below shows the player's own level.
    const double playerLevel = mastery.getSceneMasteryLevel(name);
    const double level = given(args, 1) ? levelOf(args[1]) : playerLevel;
    const std::uint64_t seed = given(args, 2) ? seedOf(args[2]) : DEFAULT_SEED;

    std::vector<std::string> lines;
    lines.push_back("scene " + name + ": kind " + orNone(scene->kind) + ", location " +
                    orNone(scene->location) + ", tier " + std::to_string(scene->sceneTier));
    std::string chain;
    for (const auto& module : data.getLSDSceneSequence(name)) {
        chain += (chain.empty() ? "" : " > ") + textOf(module->name);
    }
    lines.push_back("chain: " + chain);
    const auto record = mastery.getUserSceneVOByName(name);
    lines.push_back("mastery: level " + number(playerLevel) + ", total score " +
                    (record ? number(record->totalScore) : std::string("- (no record)")));

    // The scene alone, not its chain: a chain led by a special scene would replace LEVEL.
    platform::Random::instance().seed(seed);
    const auto objects = RandomObjectSelector::getRandomObjects(*scene, datatypes::hog::SceneRun{}, level);
    // The two counts can differ: a group may overshoot the amount, and a lack of easy objects can
    // leave it short.
    lines.push_back("objects at level " + number(std::floor(level)) + ", seed " + std::to_string(seed) +
                    ": " + std::to_string(objects.size()) + " of " +
                    std::to_string(scene->hidden_items_amount_int()));
    // A namesake group is picked whole, so its members come together.
    for (std::size_t i = 0; i < objects.size();) {
        const std::string title = objects[i]->title();
        std::string members;
        std::size_t j = i;
        for (; j < objects.size() && objects[j]->title() == title; ++j) {
            members += (members.empty() ? "" : ", ") + textOf(objects[j]->name);
        }
        // The difficulty shown is the first member's, which is the one that placed the whole
        // group.
        lines.push_back("  " + textOf(objects[i]->difficulty) + " " + title +
                        (j - i > 1 ? " (namesakes: " + members + ")" : " (" + members + ")"));
        i = j;
    }

    HogLootRewardController loot;
    // Works from the number actually chosen, not the amount the scene asks for, so the finds match
    // the list above.
    loot.initLootRewardData(static_cast<std::int32_t>(objects.size()), &scene->material_rewards);
    std::string finds;
    for (std::int32_t find = 1; find <= static_cast<std::int32_t>(objects.size()); ++find) {
        if (const auto key = loot.getInkColorForObject(find)) {
            finds += (finds.empty() ? "" : ", ") + std::string("find ") + std::to_string(find) + " " + *key;
        }
    }
    lines.push_back("rewards: " + (finds.empty() ? std::string("none") : finds));
    return lines;
}

void SceneInfoCommand::registerCommand() {
    viz::VIZManager::instance().registerGameCommand(
        NAME, "NAME [LEVEL] [SEED] - A scene's data and a seeded object choice.", 3,
        [](const std::vector<std::string>& args) {
            std::string out;
            for (const auto& line : describe(args)) {
                out += (out.empty() ? "" : "\n") + line;
            }
            return out;
        },
        [](const std::string& text) {
            // One log line a line of the description, as the keyboard console shows them.
            std::size_t from = 0;
            // For the lines "a" and "b" the text has size 3: from goes 0, 2, then 4, which is past
            // the size and stops the loop. An empty text still logs one empty line.
            while (from <= text.size()) {
                const auto end = std::min(text.find('\n', from), text.size());
                r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<SceneInfoCommand>(),
                                              text.substr(from, end - from));
                from = end + 1;
            }
        });
}

} // namespace vess::managers::hog

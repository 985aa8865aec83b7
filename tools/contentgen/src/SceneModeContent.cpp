// The scenes that play the special kinds and the silhouette kind through the scene run: a chain of
// each special kind with the example settings, chains that are always special, chains with faulty
// settings strings, and a silhouette scene whose objects overlap.
#include <string>
#include <vector>

#include "ContentGenerator.h"

namespace contentgen {

using toolamf::B;
using toolamf::N;
using toolamf::S;

namespace {

struct ModeChain {
    std::string suffix, kind, lsdInfo;
    int modules;
    // What the scene's tile and intro call it; later modules add their number.
    std::string title;
};

// Every chain of the first kingdom's first building; each module is its own scene record.
const std::vector<ModeChain> CHAINS = {
    // The example settings of the three kinds.
    {"keyword", "lsd_keyword", "probability:60,objCount:2", 2, "Find the Words"},
    {"timed", "lsd_timed", "times:[30,25,20],probability:50", 3, "Against the Clock"},
    {"combo", "lsd_combo_trigger", "combo:4,probability:35", 2, "Combo Chase"},
    // Always special.
    {"timed100", "lsd_timed", "times:[20,15],probability:100", 2, "Beat the Timer"},
    {"combo100", "lsd_combo_trigger", "combo:3,probability:100", 2, "Triple Combo"},
    // Limits short enough to run out while a test waits.
    {"timedshort", "lsd_timed", "times:[2,2],probability:100", 2, "Blink and Miss"},
    // Faulty: the time list after another setting, no object count, no probability at all.
    {"timedlate", "lsd_timed", "probability:100,times:[20,15]", 2, "Late Timer"},
    {"nocount", "lsd_keyword", "probability:100", 2, "Loose Words"},
    {"noprob", "lsd_keyword", "objCount:2", 2, "Quiet Words"},
    // A silhouette scene: the scene art's large objects overlap their right neighbours.
    {"silhouette", "std", "", 1, "Shadow Shapes"},
};

// Six objects, mostly easy; the first two share a title (one tile, never special).
const std::vector<std::pair<std::string, std::string>> OBJECTS = {
    {"kettle", "Kettle"}, {"pot", "Kettle"},  {"quill", "Quill"},
    {"ring", "Ring"},     {"spoon", "Spoon"}, {"top", "Top"},
};
const char* const DIFFICULTIES[] = {"easy", "easy", "easy", "medium", "easy", "hard"};

} // namespace

void ContentGenerator::addSceneModes() {
    auto& en = texts_en_;
    const std::string& location = buildings_[kingdoms_[1]][0];
    const std::string loc = location + "_location";
    std::size_t order = 200;
    for (const auto& chain : CHAINS) {
        const std::string first = loc + "_mode_" + chain.suffix + "1";
        for (int m = 1; m <= chain.modules; ++m) {
            const std::string name = loc + "_mode_" + chain.suffix + std::to_string(m);
            const std::string next =
                m < chain.modules ? loc + "_mode_" + chain.suffix + std::to_string(m + 1) : std::string();
            scenes_.push_back(name);
            addRow("SceneVO", obj("SceneVO", {{"name", S(name)},
                                              {"kind", S(chain.kind)},
                                              {"location", S(location)},
                                              {"transition", S(next)},
                                              {"asset_path", S(name)},
                                              {"width", N(2048)},
                                              {"height", N(1536)},
                                              {"rewards", S("xp*20,silver*50")},
                                              {"lsd_info", S(chain.lsdInfo)},
                                              {"root_scene", S(m == 1 ? std::string() : first)},
                                              {"unlock_requirements", S("")},
                                              {"sceneTier", N(1)},
                                              {"is_tutorial", B(false)},
                                              {"global_order", N(static_cast<double>(order++))},
                                              {"theme", S("")},
                                              {"hidden_items_amount", S("6")},
                                              {"reward_base_score", S("1000")},
                                              {"requirements", S("energy*1")}}));
            const std::string title = m == 1 ? chain.title : chain.title + ", part " + std::to_string(m);
            en["scene"][name + "_title"] = title;
            en["scenes"][name + "_title"] = title;
            for (std::size_t i = 0; i < OBJECTS.size(); ++i) {
                const std::string symbol = OBJECTS[i].first + std::to_string(i);
                const std::string objectName = symbol + "_" + std::to_string(i);
                sceneSymbols_[name].push_back(symbol);
                addRow("SceneObjectVO", obj("SceneObjectVO", {{"name", S(objectName)},
                                                              {"scene", S(name)},
                                                              {"difficulty", S(DIFFICULTIES[i])},
                                                              {"kind", S("normal")},
                                                              {"duplicate", N(0)}}));
                en["scene_objects"][objectName + "_title"] = OBJECTS[i].second;
            }
        }
    }
}

} // namespace contentgen

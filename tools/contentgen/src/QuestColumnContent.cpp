// What the HUD's quest column reads of the generated world: the idle time on a kingdom island
// before the reminder arrow points at the kingdom's story quest.
#include <initializer_list>
#include <string>
#include <utility>

#include "ContentGenerator.h"
#include "QuestIconArt.h"

namespace contentgen {

using toolamf::N;
using toolamf::S;

namespace {
toolamf::Value rule(const std::string& group, const std::string& key, const std::string& value) {
    toolamf::Value v = toolamf::Value::object("com.tovrin.backend.VO.RuleVO");
    for (const auto& [k, f] :
         std::initializer_list<std::pair<const char*, toolamf::Value>>{{"id", N(901)},
                                                                       {"group", S(group)},
                                                                       {"key", S(key)},
                                                                       {"title", S(key)},
                                                                       {"value", S(value)},
                                                                       {"boost_transform", S("")}}) {
        v.set(k, f);
    }
    return v;
}
} // namespace

void ContentGenerator::addQuestColumnRules() {
    // In milliseconds.
    addRow("RuleVO", rule("quest", "alert_idle_interval", "15000"));
    for (auto& row : questIconRules())
        addRow("RuleVO", std::move(row));
}

} // namespace contentgen

// The hub's content: the score ranges of its buildings, the theatre's schedule around the day of
// generation and the social meter's rules.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "ContentGenerator.h"

namespace contentgen {

using toolamf::N;
using toolamf::S;

namespace {

// "month/day/year" of a day counted from 1970-01-01 (proleptic Gregorian).
std::string monthDayYear(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
    char text[32];
    std::snprintf(text, sizeof text, "%u/%u/%lld", m, d, static_cast<long long>(y));
    return text;
}

constexpr const char* SOCIAL_INK = "ink_social";
// The social meter's last level: the ink a social scene asks.
constexpr int METER_FULL = 150;

} // namespace

std::int64_t ContentGenerator::todayOfSystemClock() {
    using namespace std::chrono;
    return duration_cast<hours>(system_clock::now().time_since_epoch()).count() / 24;
}

std::string ContentGenerator::hubBuildingRanges(const std::string& base) {
    // A new player holds one kingdom besides the hub, comes back once and has one friend at least:
    // the village, the newspaper and the social building reach level 2 at once, ready to upgrade.
    if (base == "davave_village" || base == "davave_messages" || base == "davave_social")
        return "0-1,1-10,10-30,30-99";
    return "0-99,100-499,500-1999,2000-9999";
}

void ContentGenerator::addHubContent() {
    // The theatre's schedule, from the day of generation: "theater_scene1" runs (it began
    // yesterday, for a week), one row comes in a month and one has ended. Only the running one
    // has its scene; the others are windows for the schedule alone.
    struct Window {
        const char* key;
        std::int64_t startDay;
        double days;
    };
    const Window windows[] = {{"theater_scene1", today_ - 1, 7},
                              {"theater_scene_next", today_ + 30, 3},
                              {"theater_scene_past", today_ - 20, 12.4}};
    for (const auto& w : windows) {
        addRow("T3SceneVO", obj("T3SceneVO", {{"key", S(w.key)},
                                              {"start_date", S(monthDayYear(w.startDay))},
                                              {"scene_duration", N(w.days)},
                                              {"morebtn_image", S("")},
                                              {"morebtn_click_url", S("")},
                                              {"morebtn_rewards", S("silver*10")},
                                              {"sharebtn_rewards", S("silver*10")},
                                              {"scene_title_key", S(w.key)},
                                              {"mastery_reward", S("xp*10")}}));
    }
    // The social building's scene chain: each scene names the next (`transition`), the later ones
    // their chain's first (`root_scene`); each asks the social ink a full meter holds. The bedroom
    // ends the chain: the meter page shows it when the hub names no social scene.
    const std::vector<std::string> social = {"social_scene1", "social_scene2", "social_scene3",
                                             "ink_davaves_bdrm_lsd1"};
    for (std::size_t i = 0; i < social.size(); ++i) {
        const std::string& name = social[i];
        scenes_.push_back(name);
        addRow("SceneVO", obj("SceneVO", {{"name", S(name)},
                                          {"kind", S("regular")},
                                          {"location", S("davave_social")},
                                          {"transition", S(i + 1 < social.size() ? social[i + 1] : "")},
                                          {"asset_path", S(name)},
                                          {"width", N(2048)},
                                          {"height", N(1536)},
                                          {"rewards", S("xp*20,silver*50")},
                                          {"lsd_info", S("")},
                                          {"root_scene", S(i == 0 ? "" : social[0])},
                                          {"unlock_requirements", S("")},
                                          {"sceneTier", N(1)},
                                          {"is_tutorial", toolamf::B(false)},
                                          {"global_order", N(static_cast<double>(200 + i))},
                                          {"theme", S("")},
                                          {"hidden_items_amount", S("5")},
                                          {"reward_base_score", S("1000")},
                                          {"requirements", S("ink_social*" + std::to_string(METER_FULL))}}));
        // The bedroom's title comes with the hub pages' texts.
        if (name.rfind("social_scene", 0) == 0) {
            texts_en_["scene"][name + "_title"] = "Social scene " + std::to_string(i + 1);
            texts_en_["scenes"][name + "_title"] = "Social scene " + std::to_string(i + 1);
        }
        addSceneObjects(name, {"apple", "bell", "candle", "dice", "egg", "fan", "glove", "hat"});
    }
    addRow("LocationVO", obj("LocationVO", {{"name", S("davave_social")},
                                            {"base_structure_key", S("davave_social")},
                                            {"energy_cost", N(0)}}));
    texts_en_["location"]["davave_social_title"] = "The social meter";

    // The social ink: friends fill it, the meter counts it, gold stands in for what is missing (a
    // unit a gold piece); it is no collectible, so the inventory does not list it.
    addRow("MaterialTypeVO", obj("MaterialTypeVO", {{"key", S(SOCIAL_INK)},
                                                    {"image_path", S(SOCIAL_INK)},
                                                    {"item_type", S("material")},
                                                    {"inventory_sort", N(90)},
                                                    {"is_viral", N(0)},
                                                    {"is_gift", N(0)},
                                                    {"soft_currency_sale_value", N(0)},
                                                    {"hide_from_inventory", N(1)},
                                                    {"is_consumable", N(0)},
                                                    {"inventory_category", S("ink")},
                                                    {"inventory_subcategory", S("")},
                                                    {"sort", N(90)},
                                                    {"giftable_item_key", S("")},
                                                    {"ingame_cash_cost", N(100)},
                                                    {"color_value", S("0xffffff")},
                                                    {"real_cash_cost", S("1")},
                                                    {"max_limit", N(999)}}));
    addRow("TransactionItemTypeVO",
           obj("TransactionItemTypeVO", {{"key", S(SOCIAL_INK)}, {"item_type", S("material")}}));
    texts_en_["material"][std::string(SOCIAL_INK) + "_title"] = "Social ink";

    // The social meter's levels, which the local game server pays (world.json's socialMeter is
    // read from these rows); the last one fills the meter and opens the social scene.
    double id = 4690;
    auto ruleRow = [&](const std::string& key, const std::string& value) {
        addRow("RuleVO", obj("RuleVO", {{"id", N(id++)},
                                        {"group", S("social")},
                                        {"key", S(key)},
                                        {"title", S(key)},
                                        {"value", S(value)},
                                        {"boost_transform", S("")}}));
    };
    ruleRow("meter_reward_levels", "50,100," + std::to_string(METER_FULL));
    ruleRow("meter_level_reward_50", "silver*50");
    ruleRow("meter_level_reward_100", materials_[0] + "*1");
    ruleRow("meter_level_reward_" + std::to_string(METER_FULL), "silver*200");
    ruleRow("meter_play_requirement", std::to_string(METER_FULL));
}

} // namespace contentgen

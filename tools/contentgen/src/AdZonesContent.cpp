// The ad zones and the rules of the ad gate. Every zone comes in its iOS name and its Android name
// ("goo_" in front); the variations the ad layer has to cope with are here too: a zone switched off,
// a zone with a position of its own and a name given twice (the later record wins).
#include <string>

#include "ContentGenerator.h"

namespace contentgen {

using toolamf::N;
using toolamf::S;

void ContentGenerator::addAdZonesContent() {
    const char* const zones[] = {
        "game_loader",          "newspaper_banner", "pregame_interstitial", "postgame_interstitial",
        "scenecomplete_banner", "promopage_banner", "xpromo_tile"};
    auto zone = [&](const std::string& name, const std::string& type, double x, double y, int status) {
        addRow("BurstlyInfoVO", obj("BurstlyInfoVO", {{"name", S(name)},
                                                      {"ad_type", S(type)},
                                                      {"ad_id", S("zone_" + name)},
                                                      {"x", N(x)},
                                                      {"y", N(y)},
                                                      {"ad_status", N(status)}}));
    };
    for (const char* name : zones) {
        const std::string base = name;
        const std::string type = base.find("interstitial") != std::string::npos ? "interstitial"
                                 : base == "xpromo_tile"                        ? "native"
                                                                                : "banner";
        // The scene-complete banner is not used by the game: it stays off.
        const int status = base == "scenecomplete_banner" ? 0 : 1;
        // The promo page's banner has a place of its own on the left edge.
        const double x = base == "promopage_banner" ? 10 : -1;
        for (const std::string& prefix : {std::string(), std::string("goo_")}) {
            zone(prefix + base, type, x, -1, status);
        }
    }
    // A second record under one name: the table keeps this one.
    zone("goo_xpromo_tile", "native", -1, -1, 1);

    double id = 1900;
    for (const auto& [key, value] :
         {std::pair<const char*, const char*>{"payer", "1"}, {"nonpayer", "1"}, {"min_level", "3"}}) {
        addRow("RuleVO", obj("RuleVO", {{"id", N(id++)},
                                        {"group", S("burstly")},
                                        {"key", S(key)},
                                        {"title", S(key)},
                                        {"value", S(value)},
                                        {"boost_transform", S("")}}));
    }
}

} // namespace contentgen

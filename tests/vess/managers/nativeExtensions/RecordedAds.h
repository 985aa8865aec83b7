#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "backend/VO/RuleVO.h"
#include "r51core/Game.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/nativeExtensions/BurstlyExtension.h"
#include "vess/managers/nativeExtensions/BurstlyInfoManager.h"
#include "vess/managers/nativeExtensions/NativeFakes.h"
#include "vess/managers/util/IStaticDataFileLoader.h"

namespace nativetest {

// The real ad stack as a screen's test needs it: a device (Android unless told) whose ad extension
// records every call, the ad layer started with the named zones, and the gate opened or closed by
// the `burstly` rules, as the server's data would.
class RecordedAds {
public:
    std::shared_ptr<std::vector<std::string>> calls;

    void start(const std::vector<std::string>& zones, Os os = Os::Android) {
        forceOs(os);
        startHere(zones);
    }
    // The same on the device the test has set up.
    void startHere(const std::vector<std::string>& zones) {
        if (!r51core::Game::flashVarsInited()) {
            r51core::Game::setFlashVars(platform::amf::Value::object());
        }
        calls = recordCalls(vess::managers::nativeExtensions::BurstlyExtension::EXTENSION_ID);
        auto& ads = vess::managers::nativeExtensions::BurstlyInfoManager::instance();
        ads.reset();
        vess::managers::nativeExtensions::BurstlyInfoManager::ZoneData table;
        for (const auto& name : zones) {
            auto zone = std::make_shared<backend::VO::BurstlyInfoVO>();
            zone->name = name;
            zone->ad_type = "banner";
            zone->ad_id = "id";
            zone->ad_status = 1;
            table[name] = zone;
        }
        ads.initialize("test-app", &table);
        calls->clear();
    }

    // The rules that open (payer and non-payer alike) or close the gate.
    static std::vector<std::shared_ptr<backend::VO::RuleVO>> gateRules(bool open) {
        std::vector<std::shared_ptr<backend::VO::RuleVO>> rules;
        for (const char* key : {"payer", "nonpayer"}) {
            auto r = std::make_shared<backend::VO::RuleVO>();
            r->group = "burstly";
            r->key = key;
            r->value = open ? "1" : "0";
            rules.push_back(r);
        }
        return rules;
    }

    // The gate's rules put beside the rules the registry holds; launch parameters made when none are.
    static void setGate(bool open) {
        if (!r51core::Game::flashVarsInited()) {
            r51core::Game::setFlashVars(platform::amf::Value::object());
        }
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        if (registry.staticData() == nullptr) {
            registry.setLoader(std::make_shared<NoFiles>());
            registry.initialize([] {});
        }
        auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        auto& tables = *registry.staticData();
        if (auto it = tables.find("RuleVO"); it != tables.end() && it->second) {
            for (const auto& row : *it->second) {
                auto rule = std::dynamic_pointer_cast<backend::VO::RuleVO>(row);
                if (!rule || rule->group.value_or("") != "burstly") {
                    list->push_back(row);
                }
            }
        }
        for (const auto& rule : gateRules(open)) {
            list->push_back(rule);
        }
        tables["RuleVO"] = list;
        registry.callListeners("RuleVO");
        vess::managers::RuleManager::instance().initialize();
    }

    // "show NAME at X,Y" and "hide NAME", in the order the screen asked.
    [[nodiscard]] std::vector<std::string> log() const {
        std::vector<std::string> out;
        for (const auto& c : *calls) {
            const auto open = c.find('(');
            const std::string fn = c.substr(0, open);
            const std::string args = c.substr(open + 1, c.size() - open - 2);
            if (fn == "showZone") {
                const auto first = args.find(',');
                out.push_back("show " + args.substr(0, first) + " at " + args.substr(first + 1));
            } else if (fn == "hideZone") {
                out.push_back("hide " + args);
            }
        }
        return out;
    }

private:
    class NoFiles : public vess::managers::util::IStaticDataFileLoader {
    public:
        void load(const std::string&, int, Loaded, Failed) override {}
    };
};

} // namespace nativetest

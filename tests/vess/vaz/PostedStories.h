#pragma once

// The story posts and newsfeed shares that the game's VazPostManager sends, read where they leave
// the game under a web network: the host page's bridge, which records every call where no page
// is there. The callers above the posts are tested through what reaches it.

#include <string>
#include <vector>

#include "backend/virals/ViralInterfaceController.h"
#include "platform/amf/Value.h"
#include "r51core/Game.h"
#include "r51core/backend/Communication/ExternalInterfaceController.h"
#include "vess/vaz/VazPostManager.h"

namespace vaztest {

// Sends the virals to the web controller ("mock"), which hands each to the bridge; a launch
// locale the bridge cannot name ("" or without a country) becomes "en_us", the other launch
// parameters stay as the test set them. The process reset takes all of it back.
class PostedStories {
public:
    PostedStories() {
        auto vars =
            r51core::Game::flashVarsInited() ? r51core::Game::getFlashVars() : platform::amf::Value::object();
        if (vars.get("appLocale").asString().find('_') == std::string::npos) {
            vars.set("appLocale", platform::amf::Value::string("en_us"));
        }
        r51core::Game::setFlashVars(vars);
        backend::virals::ViralInterfaceController::instance().reset();
        backend::virals::ViralInterfaceController::instance().initialize("mock");
        r51core::backend::ExternalInterfaceController::instance().reset();
    }

    // Each post so far as "<code> <field>|<field>|...": the template's fields in their order, a
    // picture's address cut to its key, without the first name and the empty landing page.
    [[nodiscard]] std::vector<std::string> lines() const {
        // The locale's suffix on every code ("" for "en_us").
        const std::string suffix = r51core::backend::ExternalInterfaceController::viralCodeForLocale("");
        std::vector<std::string> out;
        for (const auto& call : r51core::backend::ExternalInterfaceController::instance().calls()) {
            if (call.functionName != "sendSocialAction") {
                continue;
            }
            std::string code = call.arguments.at(0).asString();
            code = code.substr(0, code.size() - suffix.size());
            std::string fields;
            call.arguments.at(1).forEachProperty([&](const std::string& name, const platform::amf::Value& v) {
                if (name == "firstName" || name == "landingPage") {
                    return;
                }
                std::string text =
                    v.isNumber() ? std::to_string(static_cast<long long>(v.asNumber())) : v.asString();
                if (name == "image") {
                    text = pictureKey(text);
                }
                fields += (fields.empty() ? "" : "|") + text;
            });
            out.push_back(code + " " + fields);
        }
        return out;
    }

    // Forgets the posts so far.
    static void clear() { r51core::backend::ExternalInterfaceController::instance().reset(); }

    // The posts whose code is `code`.
    [[nodiscard]] std::vector<std::string> of(const std::string& code) const {
        std::vector<std::string> out;
        for (auto& line : lines()) {
            if (line.rfind(code + " ", 0) == 0) {
                out.push_back(line);
            }
        }
        return out;
    }

private:
    // "<cdn>/vrl/<key>.png" to "<key>".
    static std::string pictureKey(const std::string& url) {
        const std::string folder = vess::vaz::VazPostManager::NEWSFEED_IMAGE;
        const auto at = url.rfind(folder);
        std::string key = at == std::string::npos ? url : url.substr(at + folder.size());
        if (key.size() > 4 && key.compare(key.size() - 4, 4, ".png") == 0) {
            key.resize(key.size() - 4);
        }
        return key;
    }
};

} // namespace vaztest

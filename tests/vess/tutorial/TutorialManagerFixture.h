#pragma once
// The tutorial manager on definitions served through the catalogue and the loader manager, with
// its saves going to a recording sender the test answers, and step rows of the test's own: "hold"
// makes an action that waits until the test ends it, "hold_numbered" the same numbered with its
// step index, as the highlight factory numbers its actions.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/amf/Value.h"
#include "platform/display/Capabilities.h"
#include "r51core/assets/AssetTestSupport.h"
#include "r51core/assets/AssetsCatalog.h"
#include "support/net/FakeHttpTransport.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialXmlParser.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace tutorialtest {

using vess::events::TutorialEvent;
using vess::tutorial::TutorialManager;
using vess::tutorial::datatypes::StepsVO;
using vess::tutorial::tutorialActions::TutorialBaseAction;

// A step action that waits for the test: `finish` ends it with its step number.
class HoldAction : public TutorialBaseAction {
public:
    void finish() { endStep(); }
    int resets = 0;

protected:
    friend class TutorialBaseAction;
    explicit HoldAction(StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void onReset(platform::Event* event) override {
        ++resets;
        TutorialBaseAction::onReset(event);
    }
};

// One "user.markTutorial" the manager sent, waiting for the test's answer.
struct SentSave {
    std::string command;
    std::vector<platform::amf::Value> args;
    r51core::backend::VO::ReplyCallback onSuccess;
    r51core::backend::VO::ReplyCallback onFailure;

    [[nodiscard]] std::int32_t type() const { return args.at(0).asInt(-99); }
    [[nodiscard]] std::int32_t mask() const { return args.at(1).asInt(-99); }
};

class TutorialManagerFixture : public assettest::AssetFixture {
protected:
    void SetUp() override {
        startPipeline();
        // A big screen: 10 inches tall.
        platform::Capabilities::setScreenResolution(1600, 1000);
        platform::Capabilities::setScreenDPI(100);
        manager().setSender([this](const std::string& command, r51core::backend::VO::ReplyCallback ok,
                                   r51core::backend::VO::ReplyCallback fail,
                                   std::vector<platform::amf::Value> args) {
            saves.push_back({command, std::move(args), std::move(ok), std::move(fail)});
        });
        manager().stepTable().add("hold", [this](const StepsVO& step, std::int32_t) {
            actions.push_back(TutorialBaseAction::create<HoldAction>(step));
        });
        manager().stepTable().add("hold_numbered", [this](const StepsVO& step, std::int32_t index) {
            auto action = TutorialBaseAction::create<HoldAction>(step);
            action->stepNum = index;
            actions.push_back(action);
        });
        for (const char* type : {"tutorial_start", "end_tutorial", "tutorial_manager_ready"}) {
            listeners.push_back(manager().addEventListener(type, [this, type](platform::Event& e) {
                const auto& event = static_cast<TutorialEvent&>(e);
                heard.push_back(std::string(type) + ":" + event.tutorialKey.value_or(""));
            }));
        }
    }
    void TearDown() override {
        for (auto& l : listeners) {
            l.remove();
        }
    }

    static TutorialManager& manager() { return TutorialManager::instance(); }

    void serveDefinitions(const std::string& xml) {
        auto ad = vess::datatypes::VessAssetDescriptorEnum::makeDescriptorForWorldLayout(
            std::string(vess::tutorial::TutorialXmlParser::TUTORIAL_PATH) +
            vess::tutorial::TutorialXmlParser::TUTORIAL_FILE);
        http->serve(r51core::assets::AssetsCatalog::instance().getAssetURL(*ad),
                    platform::net::FakeHttpResponse::ok(xml));
    }
    // A start-up: the two fields, then the manager's initialize and the definitions' load. The
    // loader keeps a file it has loaded, so every start-up of one test serves the same definitions.
    void startUp(const std::string& xml, const std::string& interactive = "",
                 const std::string& newUser = "") {
        serveDefinitions("<tutorials>" + xml + "</tutorials>");
        manager().setTutorialStatus(interactive, newUser);
        manager().initialize();
        pump(200);
    }

    // The live action of the current step (the last one made).
    [[nodiscard]] std::shared_ptr<HoldAction> current() const {
        return actions.empty() ? nullptr : actions.back();
    }
    void confirm(std::size_t i) { saves.at(i).onSuccess(nullptr); }
    // A refusal; a retry goes out on the loop's next pass.
    void refuse(std::size_t i) {
        saves.at(i).onFailure(nullptr);
        time.advance(0);
    }

    std::vector<SentSave> saves;
    std::vector<std::shared_ptr<HoldAction>> actions;
    std::vector<std::string> heard;
    std::vector<platform::ListenerHandle> listeners;
};

} // namespace tutorialtest

#pragma once
// The tutorial as the tests of other features meet it: a returning player's progress, and a
// tutorial that plays until the test ends it, run by the manager itself.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gallerysupport/TutorialProgress.h"
#include "platform/codec/Xml.h"
#include "platform/codec/XmlNode.h"
#include "platform/core/DebugOutput.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialXmlParser.h"
#include "vess/tutorial/datatypes/StepsVO.h"
#include "vess/tutorial/datatypes/TutorialEnum.h"

namespace tutorialtest {

using gallerysupport::RETURNING_PLAYER_INTERACTIVE;
using gallerysupport::RETURNING_PLAYER_NEW_USER;
using gallerysupport::setReturningPlayersTutorialProgress;

// A returning player but for `unplayed`, whose progress bits are clear (a key without a bit is
// unplayed anyway).
inline void setReturningPlayerWithout(const std::set<std::string>& unplayed) {
    std::uint32_t interactive = 0xFFFFFFFFu;
    for (const auto& key : unplayed) {
        interactive &=
            ~static_cast<std::uint32_t>(vess::tutorial::datatypes::TutorialEnum::getTutorialMask(key));
    }
    vess::tutorial::TutorialManager::instance().setTutorialStatus(std::to_string(interactive),
                                                                  RETURNING_PLAYER_NEW_USER);
}

// The keys the game asked the manager to launch while it lives, as the manager answers a key its
// table lacks: with the line "tutorial doesn't exist---KEY" (a launch while another tutorial plays
// says nothing). Lines still reach the sink set before.
class LaunchAsks {
public:
    // `onAsk` hears each key as it is asked for, in the order of the test's other records.
    explicit LaunchAsks(std::function<void(const std::string& key)> onAsk = nullptr)
        : onAsk_(std::move(onAsk)) {
        previous_ = platform::DebugOutput::setSink([this](std::string_view line) {
            constexpr std::string_view mark = "tutorial doesn't exist---";
            if (line.substr(0, mark.size()) == mark) {
                keys.emplace_back(line.substr(mark.size()));
                if (onAsk_) {
                    onAsk_(keys.back());
                }
            }
            if (previous_) {
                previous_(line);
            }
        });
    }
    ~LaunchAsks() { platform::DebugOutput::setSink(std::move(previous_)); }
    LaunchAsks(const LaunchAsks&) = delete;
    LaunchAsks& operator=(const LaunchAsks&) = delete;

    std::vector<std::string> keys;

private:
    std::function<void(const std::string& key)> onAsk_;
    platform::DebugOutput::Sink previous_;
};

// A step of this type starts nothing, so its tutorial plays until something ends it.
inline constexpr const char* WAITING_STEP = "test_waiting_step";

// The manager plays the tutorial `key` (`steps` waiting steps; `attributes` such as saveState="1" go on
// its element) for as long as the run lives, unless it is ended earlier; `moreDefinitions` (more
// <t key="..."> elements) are in the table beside it. A key the progress counts as played does not
// launch: `launched` says so.
class TutorialTestRun {
public:
    explicit TutorialTestRun(const std::string& key, const std::string& attributes = "",
                             const std::string& moreDefinitions = "", int steps = 1) {
        auto& manager = vess::tutorial::TutorialManager::instance();
        manager.stepTable().add(WAITING_STEP, [](const vess::tutorial::datatypes::StepsVO&, std::int32_t) {});
        std::string xml = "<tutorials><t key=\"" + key + "\" " + attributes + ">";
        for (int i = 0; i < steps; ++i) {
            xml += std::string("<s><type>") + WAITING_STEP + "</type></s>";
        }
        auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
        parser->parse(platform::Xml::parse(xml + "</t>" + moreDefinitions + "</tutorials>"));
        manager.takeDefinitions(parser);
        launched = manager.tryLaunchingTutorial(key);
    }
    ~TutorialTestRun() { end(); }
    TutorialTestRun(const TutorialTestRun&) = delete;
    TutorialTestRun& operator=(const TutorialTestRun&) = delete;

    // Ends the tutorial as its last step would.
    void end() {
        auto& manager = vess::tutorial::TutorialManager::instance();
        if (manager.isTutorialPlaying()) {
            manager.endTutorial();
        }
    }

    bool launched = false;
};

} // namespace tutorialtest

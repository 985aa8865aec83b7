#pragma once
// The tutorial as the tests of other features meet it: a returning player's progress, and a
// tutorial that plays until the test ends it, run by the manager itself.

#include <cstdint>
#include <memory>
#include <string>

#include "gallerysupport/TutorialProgress.h"
#include "platform/codec/Xml.h"
#include "platform/codec/XmlNode.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialXmlParser.h"
#include "vess/tutorial/datatypes/StepsVO.h"

namespace tutorialtest {

using gallerysupport::setReturningPlayersTutorialProgress;

// A step of this type starts nothing, so its tutorial plays until something ends it.
inline constexpr const char* WAITING_STEP = "test_waiting_step";

// The manager plays the tutorial `key` (one waiting step; `attributes` such as saveState="1" go on
// its element) for as long as the run lives, unless it is ended earlier; `moreDefinitions` (more
// <t key="..."> elements) are in the table beside it. A key the progress counts as played does not
// launch: `launched` says so.
class TutorialTestRun {
public:
    explicit TutorialTestRun(const std::string& key, const std::string& attributes = "",
                             const std::string& moreDefinitions = "") {
        auto& manager = vess::tutorial::TutorialManager::instance();
        manager.stepTable().add(WAITING_STEP, [](const vess::tutorial::datatypes::StepsVO&, std::int32_t) {});
        auto parser = std::make_shared<vess::tutorial::TutorialXmlParser>();
        parser->parse(platform::Xml::parse("<tutorials><t key=\"" + key + "\" " + attributes + "><s><type>" +
                                           WAITING_STEP + "</type></s></t>" + moreDefinitions +
                                           "</tutorials>"));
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

#pragma once

#include <functional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "vess/util/InstalledSlot.h"

namespace vess::managers {

// What the game below the tutorial asks of it and tells it: whether a tutorial plays and which,
// whether a key was played, whether the tutorial's scene phase lasts, a launch by key, and the
// tutorial's bus, on which the maps, the HUD, the scenes and the pages report the moves its steps
// wait for. The tutorial sits above everything it steers, so they reach it only through this; the
// tutorial manager implements it.
class ITutorialStatus {
public:
    virtual ~ITutorialStatus() = default;

    [[nodiscard]] virtual bool isReady() const = 0;
    [[nodiscard]] virtual bool isTutorialPlaying() const = 0;
    // The new-user flow's both parts are saved.
    [[nodiscard]] virtual bool isFirstTutorialPlayed() const = 0;
    [[nodiscard]] virtual bool isTutorialPlayed(const std::string& key) const = 0;
    // The key of the last launch ("" when none).
    [[nodiscard]] virtual std::string getKey() const = 0;
    // False while the tutorial's own scene phase lasts.
    [[nodiscard]] virtual bool isTutorialScenePlayed() const = 0;
    // The timed-scene trigger's state, which the scene code writes and reads.
    [[nodiscard]] virtual std::string lsdTrigger() const = 0;
    virtual void setLsdTrigger(const std::string& state) = 0;

    // True when the tutorial of that key started (it may have ended again within the call).
    virtual bool tryLaunchingTutorial(const std::string& key) = 0;
    virtual void forceMarkTutorialPlayed(const std::string& key) = 0;
    virtual void endTutorial() = 0;
    // Leads the player to the world HUD's hub button.
    virtual void showUserDavaveTutorial() = 0;
    // The first start's intro, from the splash while the new-user flow is unfinished.
    virtual void playFirstIntroVideo(const std::function<void()>& removeSplashScreen) = 0;

    // The tutorial's bus. Dispatch is synchronous: a step waiting for the event may end, and the
    // next start, inside the dispatch.
    [[nodiscard]] virtual platform::EventDispatcher& bus() = 0;
    // Called once for every save the server refused after its last retry: nothing else tells
    // whoever waits for the tutorial's end that it will not come. Keep the handle to stay registered.
    [[nodiscard]] virtual platform::ListenerHandle addSaveFailedHook(std::function<void()> hook) = 0;
};

// Where the status is reached. The game root installs the tutorial manager before anything asks
// and takes it back when it goes; with nothing installed nothing plays, nothing was played, a
// launch starts nothing and the bus has no tutorial listening.
class TutorialStatus : public vess::util::InstalledSlot<TutorialStatus, ITutorialStatus> {
public:
    [[nodiscard]] static ITutorialStatus& none();
};

} // namespace vess::managers

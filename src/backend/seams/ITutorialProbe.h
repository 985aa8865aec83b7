#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace backend::VO {
class SceneRewardVO;
}

namespace platform {
class EventDispatcher;
}

namespace backend::seams {

// What the tutorial tells the rest of the game before it acts, and the first intro video it plays
// for a new player.
class ITutorialProbe {
public:
    virtual ~ITutorialProbe() = default;
    [[nodiscard]] virtual bool isFirstTutorialPlayed() const = 0;
    // A tutorial is running now. Until the tutorial is built none ever runs, which is why this one
    // answer has its body here rather than in every probe.
    [[nodiscard]] virtual bool isTutorialPlaying() const { return false; }
    // A plain event of `type` on the tutorial's bus, where its steps wait for the game's moves.
    // Sent only while a tutorial plays, so until the tutorial is built nobody is there to hear it.
    virtual void dispatchTutorialEvent(const std::string& type) { static_cast<void>(type); }
    // Whether the tutorial of that name has been played. Until the tutorial is built there is none
    // to play, so none is owed and nothing waits for one.
    [[nodiscard]] virtual bool isTutorialPlayed(const std::string& name) const {
        static_cast<void>(name);
        return true;
    }
    // Where the special-object tutorial stands ("TRIGGERED" once a timed tile completed its step).
    // It is only asked while a tutorial plays, which until the tutorial is built never happens.
    [[nodiscard]] virtual std::string lsdTutorialState() const { return {}; }
    virtual void setLsdTutorialState(const std::string& state) { static_cast<void>(state); }
    // Starts the tutorial of that name when it is due; true when it was launched. None is ever due
    // until the tutorial is built, so none launches.
    virtual bool tryLaunchingTutorial(const std::string& name) {
        static_cast<void>(name);
        return false;
    }
    // The tutorial's fixed ink drops for a play of a scene (the player's play count of it); none
    // until the tutorial is built, so the server's drawn rewards hold.
    [[nodiscard]] virtual std::vector<std::shared_ptr<VO::SceneRewardVO>>
    hardCodeNUFInkDrops(const std::string& sceneName, std::int32_t count) const {
        static_cast<void>(sceneName);
        static_cast<void>(count);
        return {};
    }
    // The tutorial's own bus ("pause_doober", "resume_doober", "doober_started", ...); null until the
    // tutorial is built, and then nothing is sent on it and nobody listens.
    [[nodiscard]] virtual platform::EventDispatcher* tutorialBus() { return nullptr; }

    // Sent by the HUD quest column with the macro quest key when it shows a new quest's icon.
    static constexpr const char* NEW_QUEST_LAUNCHED = "new_quest_launched";
    // Sent on `tutorialBus()` once the server has confirmed a tutorial's saved state. Whoever waits
    // for it waits for good if it never comes, so the tutorial must send it after a failed save too.
    static constexpr const char* END_TUTORIAL = "end_tutorial";
    // The key of the tutorial that plays now; "" while none does, which until it is built is always.
    [[nodiscard]] virtual std::string getKey() const { return {}; }
    // Ends the tutorial that plays now; none ever does until the tutorial is built.
    virtual void endTutorial() {}
    // Points the player at their hub: the world HUD's hub button gets the quest glow, at once on the
    // world map, else once the switch to the world map is done. The probe below the game cannot
    // reach the HUD, which is why this has an empty body here; the game's stand-in does it.
    virtual void showUserDavaveTutorial() {}

    // What the tutorial's steps do to the hub, whose parts sit above the probe, so the game root
    // hands them in: `setQuestGlow` gives the HUD's hub button its glow and arrow, when the tutorial
    // points the player to the hub from the world map; `setHubOverlaysVisible` is the overlay toggle
    // step, which hides or shows every hub building overlay at once. Until the tutorial is built no
    // step runs them, which is why the probe's body keeps nothing.
    struct HubSteps {
        std::function<void()> setQuestGlow;
        std::function<void(bool visible)> setHubOverlaysVisible;
    };
    virtual void setHubSteps(HubSteps steps) { static_cast<void>(steps); }
};

} // namespace backend::seams

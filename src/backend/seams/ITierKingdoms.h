#pragma once

#include <optional>
#include <string>

namespace platform {
class EventDispatcher;
}

namespace backend::seams {

// The tier-3 scene manager (the theatre's timed scenes) and the tier-4 kingdom manager.
class ITierKingdoms {
public:
    static constexpr const char* INIT_DONE = "init_done";
    static constexpr const char* NEW_T3_SCENE = "new_t3_scene";
    static constexpr const char* SCENE_EXPIRED = "scene_expired";

    virtual ~ITierKingdoms() = default;
    // The tier-3 manager has read its scenes.
    [[nodiscard]] virtual bool t3InitDone() const = 0;
    // The name of the tier-3 scene whose window contains the server time; none without one.
    [[nodiscard]] virtual std::optional<std::string> getActiveT3Scene() const = 0;
    // The tier-3 page of the active scene, when there is one.
    virtual void launchT3ScenePopup() = 0;
    // Where the tier-3 manager dispatches INIT_DONE, NEW_T3_SCENE and SCENE_EXPIRED.
    [[nodiscard]] virtual platform::EventDispatcher& t3Events() = 0;
    // A pack bought from the out-of-energy popup that the theatre's scene opened: the theatre opens
    // its page again ("out_of_energy" on the tier-3 manager). Until tier 3 is built none waits.
    virtual void dispatchOutOfEnergy() {}
    // The out-of-energy popup closed without a purchase: the theatre stops waiting for it.
    virtual void removeEnergyListener() {}
    // The tier-4 island whose quest sequence is active; "" for none.
    [[nodiscard]] virtual std::string activeT4IslandKey() const = 0;
    // Opens the tier-4 kingdom's own description popup on the macro quest (its tiled chain).
    virtual void showT4QuestDescription(const std::string& macroQuestKey) = 0;
    // The theme picture of the active tier-4 island, which its scene and craft tiles carry.
    [[nodiscard]] virtual std::string themeURL() const {
        return "$CATALOG$/img/themes/$SCALE$/" + activeT4IslandKey() + ".jxr";
    }
};

} // namespace backend::seams

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/seams/ContextMenuTile.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "vess/ui/core/VessUIComponent.h"

namespace vess::managers::hog {
class ISceneFlow;
}

namespace vess::ui::huds {

class WorldHudUISprite;

// The world HUD: one component over its display, alive across the map views (only its mode
// changes) until `reset`. It keeps the view mode and the one before it, applies the mode once the
// display is ready and then announces "WORLD_HUD_READY" on the GPU bus, and turns each dialogue or
// other limited-UI moment into "conversation_popup_view" and back.
class WorldHUD
    : public platform::Singleton<WorldHUD, platform::ProcessReset::Scope::Start, platform::RemadeShared>,
      public VessUIComponent {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.huds::WorldHUD";
    static constexpr const char* EVENT_START_LIMITED_UI_CONTROL_VIEW = "EVENT_START_LIMITED_UI_CONTROL_VIEW";
    static constexpr const char* EVENT_END_LIMITED_UI_CONTROL_VIEW = "EVENT_END_LIMITED_UI_CONTROL_VIEW";
    static constexpr const char* QUEST_DIALOGUE_STARTED = "QUEST_DIALOGUE_STARTED";
    static constexpr const char* QUEST_DIALOGUE_ENDED = "QUEST_DIALOGUE_ENDED";
    static constexpr const char* CONTEXT_SOUND = "$CATALOG$/sounds/UI/BV_UI_HorizontalReveal_1.mp3";

    // `instance()` makes it on first use.
    [[nodiscard]] static std::shared_ptr<WorldHUD> makeInstance(Token token);
    // Soft restart: the HUD goes, and the next use builds a new one. Nothing when none exists.
    static void resetInstance();
    // What the HUD's scene tiles start scenes on: those of its building menus and of its play
    // button's scene selector. The game root hands in its scene flow at start-up and takes it back
    // before it goes; it is the class's, so that the HUD made again after a soft restart has it too.
    static void setSceneFlow(managers::hog::ISceneFlow* flow);
    [[nodiscard]] static managers::hog::ISceneFlow* sceneFlow();

    WorldHUD(ConstructionKey key, Token);
    ~WorldHUD() override;

    [[nodiscard]] const std::optional<std::string>& viewMode() const { return viewMode_; }
    // Empty is ignored.
    void setViewMode(const std::string& mode);
    [[nodiscard]] const std::optional<std::string>& lastViewMode() const { return lastViewMode_; }
    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    [[nodiscard]] const std::shared_ptr<WorldHudUISprite>& worldHudSprite() const { return sprite_; }
    [[nodiscard]] bool displayReady() const { return ready_; }

    void showContextOptions(const std::vector<backend::seams::ContextMenuTile>& tiles);
    void hideContextOptions();
    // The stage point a reward of that item key flies to; (0, 0) while the top bar is not there.
    [[nodiscard]] std::pair<double, double> getCoordsOfComponentByType(const std::string& itemKey) const;
    // The quest column flies its icons out; `onDone` runs exactly once when it has, at once when
    // there is no column.
    void showQuestClosingFlowAnimation(std::function<void()> onDone);
    void reset();

    void dispose() override;

private:
    friend Singleton;
    // Made the instance: a sprite whose assets are there already is ready now.
    void instanceMade();
    void onDisplayReady();
    void startLimited();
    void endLimited();

    std::shared_ptr<WorldHudUISprite> sprite_;
    std::optional<std::string> viewMode_;
    std::optional<std::string> lastViewMode_;
    bool enabled_ = true;
    bool ready_ = false;
    // Between a dialogue's (or limited-UI moment's) start and end event. An arrival on a map
    // screen in that span (the clouds open after the tutorial's next conversation has started)
    // must not bring the menu back over the dialogue box.
    bool inLimitedMoment_ = false;
    platform::ScopedListener readyListener_;
    std::vector<platform::ScopedListener> limitedListeners_;
};

} // namespace vess::ui::huds

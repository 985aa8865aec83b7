#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"

namespace backend::VO {
class IdlePopupVO;
}
namespace platform::amf {
class AmfRecord;
}

namespace vess::managers {

class WorldHudAccess;

// Offers a hint popup when the player has not touched the screen for the rule "idle_popup_time"
// on the world map or an island: one of the popups that server data names, at random among those
// whose own test holds, each within its per-run limit. Reset by every soft restart.
class IdlePopupManager
    : public platform::Singleton<IdlePopupManager, platform::ProcessReset::Scope::Start, platform::Remade> {

public:
    using Record = std::shared_ptr<backend::VO::IdlePopupVO>;
    static constexpr const char* CLASS_PREFIX = "com.tovrin.vess.ui.popups.";

    explicit IdlePopupManager(Token);
    ~IdlePopupManager();
    // Forgets the singleton: the next `instance` is a new manager.
    static void reset();

    // Asks for the records and starts the timer. Touches on `touchSource` (the game root hands in
    // its GPU stage, which outlives the manager's next reset) restart it; none, none do. The popup
    // opens only while `hud` shows a map view; the game root hands in its world HUD, which outlives
    // the manager's next reset; with none it never opens.
    void intialize(platform::EventDispatcher* touchSource = nullptr, const WorldHudAccess* hud = nullptr);
    // Only the first delivery is taken.
    void onDataReady(const std::vector<std::shared_ptr<platform::amf::AmfRecord>>& records);

    void setLockTimer(bool locked) { lock_ = locked; }
    [[nodiscard]] bool lockTimer() const { return lock_; }
    void resetIdleTimer();
    void startIdleTimer();
    void createIdleTimer();
    void disposeIdleTimer();
    [[nodiscard]] bool initDone() const { return dataReady_; }

    // Every touch, whatever its phase.
    void onTouch();

    [[nodiscard]] bool hasTimer() const { return hasTimer_; }
    [[nodiscard]] bool isTimerRunning() const { return task_ != 0; }
    [[nodiscard]] const std::vector<Record>& candidates() const { return candidates_; }
    [[nodiscard]] const std::vector<Record>& parked() const { return parked_; }

private:
    void onTimer();
    bool tryShowPopup();
    [[nodiscard]] bool testOf(const Record& record);
    [[nodiscard]] double delayMs() const;

    std::vector<Record> candidates_;
    std::vector<Record> parked_;
    bool dataReady_ = false;
    bool hasTimer_ = false;
    bool lock_ = false;
    std::uint64_t task_ = 0;
    std::uint64_t dataRequest_ = 0;
    std::set<std::string> unknownLogged_;
    platform::ScopedListener touches_;
    const WorldHudAccess* hud_ = nullptr;
    platform::ScopedListener stageCleared_;
};

} // namespace vess::managers

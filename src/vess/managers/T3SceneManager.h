#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/VO/T3SceneVO.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"

namespace platform {
class Timer;
}

namespace vess::managers {

namespace hog {
class ISceneFlow;
}

// The theatre's time-limited scenes: the schedule of "T3SceneVO" rows (a start day and a length
// in days, compared with the estimated server time), which one runs now and which comes next, an
// event when the running one ends and when the next one starts (tested once a second, one timer at
// a time), the remaining-time text, the theatre page, and the start of a scene behind the energy
// gate, which reopens the page once after a trade made for the missing energy.
class T3SceneManager : public platform::EventDispatcher, public platform::Singleton<T3SceneManager> {
    friend Singleton;

public:
    using Row = std::shared_ptr<backend::VO::T3SceneVO>;
    // The server time in ms; the data manager's estimate unless a test hands another in.
    using ServerClock = std::function<double()>;
    // Opens the theatre page on a running row; the game root hands in the page.
    using PageOpener = std::function<void(const Row& row)>;
    // Shows the out-of-energy popup with its trigger origin ("location:scene").
    using OutOfEnergyOpener = std::function<void(const std::string& triggerOrigin)>;

    static constexpr const char* INIT_DONE = "init_done";
    static constexpr const char* SCENE_EXPIRED = "scene_expired";
    static constexpr const char* NEW_SCENE_RELEASED = "new_t3_scene";
    // Sent on the manager by the trade tiles when the player closes a trade's result message.
    static constexpr const char* OUT_OF_ENERGY_POPUP = "out_of_energy";
    static constexpr double DAY_MS = 86400000.0;

    void initialize();
    void reset();
    [[nodiscard]] bool initDone() const { return initDone_; }

    // The running row that started last, or null; computed afresh at every call.
    [[nodiscard]] Row getActiveT3Scene() const;
    // The row not yet ended that starts first; used only while none runs.
    [[nodiscard]] Row getNextT3Scene() const;
    // "N <word>" for the row of `sceneKey` (the running row without one); none for an ended row,
    // an unknown key, or no running row.
    [[nodiscard]] std::optional<std::string>
    getTimeRemainingForActiveT3Scene(const std::optional<std::string>& sceneKey = std::nullopt) const;
    void launchT3ScenePopup();
    // Starts `row`'s scene (the running row without one) behind the energy gate.
    void launchT3Scene(Row row = nullptr);
    [[nodiscard]] bool getMasteryStatus(const std::string& key) const;
    void openFbLoginPage();
    // Waits for "out_of_energy" on the manager: the next one opens the theatre page again, once.
    void waitForEnergyTrade();
    void removeEnergyListener();
    [[nodiscard]] bool waitingForEnergy() const { return energyListener_.active(); }

    // Start and end in ms since the epoch; none for a start date that does not parse.
    [[nodiscard]] std::optional<double> startOf(const backend::VO::T3SceneVO& row) const;
    [[nodiscard]] std::optional<double> endOf(const backend::VO::T3SceneVO& row) const;
    // "month/day/year" to local midnight of that day in the runtime's zone, in ms since the epoch.
    [[nodiscard]] static std::optional<double> parseStartDate(const std::string& text);
    [[nodiscard]] const std::map<std::string, Row>& schedule() const { return schedule_; }
    // The rows, as they arrive (static data hands them in at `initialize`).
    void onRows(const std::vector<Row>& rows);

    void setServerClock(ServerClock clock) { serverClock_ = std::move(clock); }
    void setPageOpener(PageOpener opener) { pageOpener_ = std::move(opener); }
    void setOutOfEnergyOpener(OutOfEnergyOpener opener) { outOfEnergyOpener_ = std::move(opener); }
    // Not owned; the scene flow outlives the manager's use of it (the game root hands it in and
    // takes it back).
    void setSceneFlow(hog::ISceneFlow* flow) { sceneFlow_ = flow; }
    [[nodiscard]] hog::ISceneFlow* sceneFlow() const { return sceneFlow_; }

    T3SceneManager(const T3SceneManager&) = delete;
    T3SceneManager& operator=(const T3SceneManager&) = delete;
    ~T3SceneManager() override;

private:
public:
    explicit T3SceneManager(Token);

private:
    [[nodiscard]] double now() const;
    void initTimers();
    void stopTimer();
    void onTick();
    void onOutOfEnergy();

    std::map<std::string, Row> schedule_;
    bool initDone_ = false;
    std::uint64_t request_ = 0;
    Row tracked_;
    Row awaited_;
    std::unique_ptr<platform::Timer> timer_;
    platform::ScopedListener timerListener_;
    platform::ScopedListener energyListener_;
    ServerClock serverClock_;
    PageOpener pageOpener_;
    OutOfEnergyOpener outOfEnergyOpener_;
    hog::ISceneFlow* sceneFlow_ = nullptr;
};

} // namespace vess::managers

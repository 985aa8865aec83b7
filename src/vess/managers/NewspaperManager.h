#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/VO/DailyRewardVO.h"
#include "backend/VO/NewspaperVO.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "vess/managers/LinkTarget.h"

namespace vess::managers {

// The hub's newspaper: its banners from static data, the daily-reward ladder built from a rule and
// the player's comeback count, the once-a-day opening after P1 and the banners' go-now actions.
class NewspaperManager : public platform::Singleton<NewspaperManager> {
    friend Singleton;

public:
    using Banner = std::shared_ptr<backend::VO::NewspaperVO>;
    using Reward = std::shared_ptr<backend::VO::DailyRewardVO>;

    static constexpr const char* UPDATE_NEXT_REWARD_TILE = "update_next_reward_tile";
    static constexpr const char* SHOW_NEWSPAPER_FLAG = "show_newspaper";

    void initialize();
    void reset();
    // The start-up data listener is added once per process: reset() keeps it.
    void forgetProcessState();
    [[nodiscard]] bool initDone() const { return initDone_; }
    [[nodiscard]] const std::map<std::int32_t, Banner>& bannerData() const { return bannerData_; }
    // Built anew on each read. Empty until the hub sync's first update, which rebuilds it.
    const std::vector<Reward>& rewardData();

    // Opens the newspaper page once the first tutorial has been played; logged without an opener.
    void launchNewspaperPopup();
    // The page sits above the managers: the game root hands in its opener and takes it back.
    using PageOpener = std::function<void()>;
    void setPageOpener(PageOpener opener) { pageOpener_ = std::move(opener); }
    [[nodiscard]] bool hasPageOpener() const { return pageOpener_ != nullptr; }
    // Checks the action before anything is closed: an unknown type, "take_to_craft" or a location the
    // scene data does not hold is static data the client cannot follow, so the tap is logged and
    // ignored and the popups stay as they are. A kingdom or building that is not there makes a link
    // that does nothing.
    void handleShowMeClick(const backend::VO::NewspaperVO& banner);
    // The newspaper's ad zone on this platform.
    [[nodiscard]] static std::string adZone();
    // The quests' link handler sits above the managers: the game root hands it in and takes it back.
    void setLinkOpener(LinkOpener opener) { linkOpener_ = std::move(opener); }
    [[nodiscard]] bool hasLinkOpener() const { return linkOpener_ != nullptr; }
    // Sends "update_next_reward_tile" on the open page's daily strip; nothing while no page is open.
    void updateNextRewardTile();
    // The open page hands in its daily strip while it is built and null when it goes; held weakly.
    void setRewardStrip(const std::shared_ptr<platform::EventDispatcher>& strip) { rewardStrip_ = strip; }

    // The once-a-day opening (on "p1_data_arrived").
    void onP1DataArrived();

    NewspaperManager(const NewspaperManager&) = delete;
    NewspaperManager& operator=(const NewspaperManager&) = delete;

private:
public:
    explicit NewspaperManager(Token) {}

private:
    void buildLadder();

    LinkOpener linkOpener_;
    PageOpener pageOpener_;
    std::weak_ptr<platform::EventDispatcher> rewardStrip_;
    std::map<std::int32_t, Banner> bannerData_;
    std::vector<Reward> ladder_;
    bool initDone_ = false;
    bool waitingForHubSync_ = false;
    std::uint64_t request_ = 0;
    std::uint64_t generation_ = 0;
    platform::ListenerHandle p1Listener_;
    bool listening_ = false;
};

} // namespace vess::managers

/*
 * Loads the newspaper's banners, builds the daily-reward ladder, opens the page once a day and
 * follows a banner's link. initialize() requests the banners and listens for the P1 data; the
 * ladder depends on the hub sync and, until that is ready, a waiting callback builds it later.
 * generation_ ties that callback to the current session, so one left from before a reset() does
 * nothing. Opening the page and following a link go through handlers set from outside, and without
 * them the request is just traced.
 */
#include "vess/managers/NewspaperManager.h"

#include <algorithm>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/core/MainLoop.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/events/P1DataEvent.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "vess/UserState.h"
#include "vess/datatypes/ClickLinkTypeEnum.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/managers/DavaveInfoSyncManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/PopupQueue.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/nativeExtensions/BurstlyInfoManager.h"
#include "vess/managers/nativeExtensions/VessAdsManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"

namespace vess::managers {

using backend::VO::DailyRewardVO;
using datatypes::ClickLinkTypeEnum;
using r51core::backend::managers::TrackerWrapper;
using r51core::managers::I18nManager;

// Clearing listening_ along with the handle lets the next initialize() register again; with the
// flag left set it would skip the registration.
void NewspaperManager::forgetProcessState() {
    p1Listener_.remove();
    listening_ = false;
}

void NewspaperManager::initialize() {
    bannerData_.clear();
    ladder_.clear();
    initDone_ = false;
    request_ = VessXmlStaticDataManager::instance().giveMe(
        datatypes::VOEnum::NEWSPAPER, [this](const VessXmlStaticDataManager::RecordListPtr& rows) {
            request_ = 0;
            std::int32_t position = 0;
            if (rows) {
                for (const auto& row : *rows) {
                    if (auto banner = std::dynamic_pointer_cast<backend::VO::NewspaperVO>(row)) {
                        // The position advances per accepted banner, so rows of another type leave
                        // no gap in the keys.
                        bannerData_[position++] = banner;
                    }
                }
            }
            // Set even when no rows came: it means the request was answered, not that there are
            // banners.
            initDone_ = true;
        });
    // Registered once per process, whatever the number of restarts.
    if (!listening_) {
        listening_ = true;
        p1Listener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            r51core::events::P1DataEvent::P1_DATA_ARRIVED, [this](platform::Event&) { onP1DataArrived(); });
    }
    buildLadder();
}

void NewspaperManager::reset() {
    // Makes a hub-sync wait from before the reset stale. With waitingForHubSync_ cleared below,
    // the next build can register its own.
    ++generation_;
    if (request_ != 0) {
        // Withdrawn so that a late answer does not refill the banners cleared here.
        VessXmlStaticDataManager::instance().removeMe(datatypes::VOEnum::NEWSPAPER, request_);
        request_ = 0;
    }
    bannerData_.clear();
    ladder_.clear();
    initDone_ = false;
    waitingForHubSync_ = false;
    rewardStrip_.reset();
}

// Each call can refill the same vector, so references to its elements and iterators must not be
// kept across calls.
const std::vector<NewspaperManager::Reward>& NewspaperManager::rewardData() {
    buildLadder();
    return ladder_;
}

void NewspaperManager::buildLadder() {
    auto& hubSync = DavaveInfoSyncManager::instance();
    if (!hubSync.initDone()) {
        // The ladder can be read many times before the sync is ready; the flag keeps that to one
        // waiting callback.
        if (!waitingForHubSync_) {
            waitingForHubSync_ = true;
            const auto generation = generation_;
            hubSync.waitForNextUpdate([this, generation] {
                if (generation != generation_) {
                    return;
                }
                // Cleared before the rebuild, so that the build can wait again if the sync is
                // still not ready.
                waitingForHubSync_ = false;
                buildLadder();
            });
        }
        return;
    }
    ladder_.clear();
    const std::string rule = RuleManager::instance().getDailyRewardData();
    std::vector<std::string> entries;
    if (!rule.empty()) {
        std::size_t start = 0;
        // Splits at commas and keeps empty pieces: "a,b*2" gives "a" and "b*2", and a trailing
        // comma adds an empty last entry.
        while (true) {
            const auto comma = rule.find(',', start);
            entries.push_back(
                rule.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
    }
    if (entries.empty()) {
        return;
    }
    const auto& user = UserState::instance();
    const auto& texts = I18nManager::instance();
    // Turns the count into an index: count 3 gives 2. Counts past the end stay on the last entry,
    // so count 10 with 7 entries gives 6.
    const std::int32_t today =
        std::min<std::int32_t>(user.comebackCount - 1, static_cast<std::int32_t>(entries.size()) - 1);
    const bool redeemed = user.isDailyBonusRedeemed();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        const auto star = entry.find('*');
        Reward tile;
        if (star == std::string::npos) {
            tile = std::make_shared<DailyRewardVO>(entry);
        } else {
            // Takes what lies between the first star and a second one, if there is one: "a*5*x"
            // gives the key "a" and the value "5".
            auto rest = entry.substr(star + 1);
            rest = rest.substr(0, rest.find('*'));
            tile = std::make_shared<DailyRewardVO>(entry.substr(0, star), platform::amf::Value(rest));
        }
        tile->materialTypeVO =
            MaterialManager::instance().getMaterialTypeVOByKey(backend::VO::textOf(tile->reward_key));
        // Distance from today: with today at index 2 of 5 the tiles get -2, -1, 0, 1 and 2. The
        // first two read as collected, the third depends on the redeemed flag, then come tomorrow
        // and a count of 2 days.
        tile->reward_days = static_cast<std::int32_t>(i) - today;
        if (tile->reward_days < 0 || (tile->reward_days == 0 && redeemed)) {
            tile->reward_title = texts.getGenericText("COLLECTED");
            tile->tile_alpha = 0.6;
        } else if (tile->reward_days == 0) {
            tile->reward_title = texts.getGenericText("COLLECT");
        } else if (tile->reward_days == 1) {
            tile->reward_title = texts.getGenericText("TOMORROW");
            // Tomorrow's tile gets its border only after today's bonus has been collected.
            tile->showBorder = redeemed;
        } else {
            tile->reward_title = std::to_string(tile->reward_days) + " " + texts.getGenericText("DAYS");
        }
        ladder_.push_back(tile);
    }
}

void NewspaperManager::onP1DataArrived() {
    using r51core::utils::SharedObjectUtils;
    const auto& clock = platform::MainLoop::instance().clock();
    const double wall = clock.wallMs();
    // At 01:30 local time this is 5400, which makes the flag's time below -5400.
    const auto secondsOfDay = static_cast<std::int32_t>((wall - clock.localMidnight(wall)) / 1000.0);
    // The flag's time is the start of the local day in server time.
    const double startOfDay = -static_cast<double>(secondsOfDay);
    if (!SharedObjectUtils::checkDayBasedSO(SHOW_NEWSPAPER_FLAG, false, startOfDay)) {
        return;
    }
    // Set before the level and tutorial checks, so a player who fails them has still used up the
    // day's opening.
    SharedObjectUtils::setDayBasedSO(SHOW_NEWSPAPER_FLAG, startOfDay);
    if (UserState::instance().level() >= RuleManager::instance().getMinLevelToShowNewspaper()) {
        launchNewspaperPopup();
    }
    // Sits behind the same daily flag but outside the level check, so players below the
    // newspaper's level are tracked too.
    if (TrackerWrapper::isInitialized()) {
        auto& device = r51core::managers::DeviceConfigManager::instance();
        platform::amf::Value extra = platform::amf::Value::object();
        extra.set("message", "app version of" + device.getCurrentEnvironment());
        const auto& user = UserState::instance();
        TrackerWrapper::getTrackerWrapperInstance().trackGameAction(
            device.getAppVersion(), "app_version", user.level(), user.xp(), false, std::nullopt, true, extra);
    }
}

void NewspaperManager::launchNewspaperPopup() {
    if (!vess::managers::TutorialStatus::get().isFirstTutorialPlayed()) {
        return;
    }
    if (pageOpener_) {
        pageOpener_();
    } else {
        platform::trace("NewspaperManager.launchNewspaperPopup: no newspaper page to show");
    }
}

void NewspaperManager::handleShowMeClick(const backend::VO::NewspaperVO& banner) {
    const std::string& type = backend::VO::textOf(banner.action_type);
    const std::string& target = backend::VO::textOf(banner.action_data);
    const bool known =
        type == ClickLinkTypeEnum::TAKE_TO_DAVAVE || type == ClickLinkTypeEnum::TAKE_TO_KINGDOM ||
        type == ClickLinkTypeEnum::TAKE_TO_SOCIAL_LOBBY || type == ClickLinkTypeEnum::TAKE_TO_LOCATION;
    if (!known) {
        platform::DebugOutput::write(platform::TraceLevel::Warning,
                                     "Invalid action type in newspaper " + type);
        return;
    }
    // Stays the plain target for the davave and social lobby types; the kingdom and location types
    // replace it with the object they look up.
    LinkTarget link = target;
    if (type == ClickLinkTypeEnum::TAKE_TO_KINGDOM) {
        const auto& worldMap = islands::UserIslandManager::instance().worldMap();
        link = worldMap ? worldMap->getKingdomEntity(target) : nullptr;
    } else if (type == ClickLinkTypeEnum::TAKE_TO_LOCATION) {
        const auto location = hog::HogStaticDataManager::instance().getLocationVO(target);
        if (!location) {
            platform::DebugOutput::write(platform::TraceLevel::Warning,
                                         "Invalid location passed in newspaper" + target);
            return;
        }
        // The location only names a base structure, so the link is made to the player's structure
        // with that base id.
        link = structures::PlayerStructureManager::instance().getStructureByBaseId(
            backend::VO::textOf(location->base_structure_key));
    }
    // The checks that can refuse the tap are behind us, so closing starts here. Popups and the ad
    // zone go before the link is opened.
    PopupQueue::get().killActivePopups();
    if (vess::managers::nativeExtensions::VessAdsManager::instance().isBurstlyEnabled()) {
        vess::managers::nativeExtensions::BurstlyInfoManager::instance().hideZone(adZone());
    }
    if (linkOpener_) {
        linkOpener_(type, link);
    } else {
        platform::trace("NewspaperManager: no link handler for " + type + " " + target);
    }
}

std::string NewspaperManager::adZone() {
    return r51core::managers::DeviceConfigManager::instance().deviceIsiOS() ? "newspaper_banner"
                                                                            : "goo_newspaper_banner";
}

// The locked pointer keeps the strip alive while the event is sent, even if a listener makes the
// page let go of it.
void NewspaperManager::updateNextRewardTile() {
    if (auto strip = rewardStrip_.lock()) {
        platform::Event event(UPDATE_NEXT_REWARD_TILE);
        strip->dispatchEvent(event);
    }
}

} // namespace vess::managers

/*
 * Shows on a building whether the social meter is full, and turns a tap into a payout. The tap
 * runs checkForRewards, which asks the server; onRewardReply collects the reward texts,
 * showSocialMeterDoober launches a flight for each usable one, and the end of the last launched
 * flight reaches onDooberDone, which opens the meter's page. Every branch with nothing to pay goes
 * to onDooberDone directly, so a payout is never needed to see the page. The meter and the helper
 * list belong to the hub manager, and the meter is checked for null before each use.
 */
#include "vess/fsm/structures/gameplaycontrollers/impls/SocialMeterGameplayController.h"

#include <cmath>
#include <memory>

#include "backend/VessDataManager.h"
#include "backend/seams/IStructureEntity.h"
#include "backend/seams/SeamRegistry.h"
#include "korvex/injection/ClassDescriptor.h"
#include "platform/core/DebugOutput.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/UserState.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/SocialMeterController.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/ui/transitions/TransitionManager.h"
#include "vess/util/common/ItemNotationParser.h"

namespace vess::fsm::gameplaycontrollers {

using backend::seams::SeamRegistry;
using r51core::backend::managers::TrackerWrapper;

namespace {

constexpr const char* TRANSACTION_TYPE = "ink_meter";
constexpr const char* MATERIAL = "material";

managers::DavaveIslandManager& hub() {
    return managers::DavaveIslandManager::instance();
}

// Null before the hub manager is initialised.
managers::SocialMeterController* meter() {
    return hub().socialMeterController();
}

// The first entry of a reward text; null when the notation refuses it (nothing, no key, or an
// amount that is no positive number).
std::shared_ptr<util::common::ItemAmount> rewardOf(const std::string& text) {
    const auto parsed = util::common::ItemNotationParser::parse(std::string_view(text));
    // The order matters: front() needs a non-empty list, and the key needs a non-null entry. The
    // finite test also refuses NaN, which would pass the comparison with 0.
    if (parsed.empty() || !parsed.front() || parsed.front()->itemKey.empty() ||
        !std::isfinite(parsed.front()->amount) || parsed.front()->amount <= 0) {
        return nullptr;
    }
    return parsed.front();
}

} // namespace

const korvex::injection::TypeDescription& SocialMeterGameplayController::describeStatic() {
    return describeExtendingBase(
        "com.tovrin.vess.fsm.structures.gameplaycontrollers.impls::SocialMeterGameplayController");
}

SocialMeterGameplayController::SocialMeterGameplayController(entities::WorldObjectEntity* owner)
    : DescribedController(owner) {
    // The same description that ResearchGameplayController uses; this controller sets only two of
    // its states, "work_complete" and "idle_forever".
    description = StructuresFSMDescription::instance().researchFSMDescription();
    createSound(SOUND);
}

void SocialMeterGameplayController::constructed() {
    registerOverlay(GameplayOverlays::makeDavave(OVERLAY, _owner));
    if (!vess::managers::TutorialStatus::get().isTutorialPlayed(TUTORIAL)) {
        registerOverlay(GameplayOverlays::makeDavave(GameplayOverlays::BUILDING_INFO, _owner));
    }
    // Sets the first state directly, as the handler asks the meter itself and needs nothing from
    // the event.
    onSocialInkUpdated();
    keepListening(r51core::managers::GlobalEventManager::instance().addEventListener(
        SOCIAL_INK_UPDATE, guarded([this](platform::Event&) { onSocialInkUpdated(); })));
}

void SocialMeterGameplayController::onSocialInkUpdated() {
    if (isDisposed()) {
        return;
    }
    // "ink_complete" gives "work_complete", "ink_incomplete" "idle_forever".
    const std::string state =
        (meter() != nullptr && meter()->canPlaySocialScene()) ? "work_complete" : "idle_forever";
    if (state != currentStateName()) {
        setCurrentStateName(state);
    }
}

bool SocialMeterGameplayController::applyServerState() {
    (void)StructureGameplayController::applyServerState();
    return true;
}

void SocialMeterGameplayController::showClickUI() {
    playSound(SOUND);
    vess::managers::TutorialStatus::get().tryLaunchingTutorial(TUTORIAL);
    // The payout check does not wait for the answer to the helper reset; the two requests are
    // independent.
    helperReset();
    checkForRewards();
}

void SocialMeterGameplayController::helperReset() {
    if (hub().socialHelpers().empty()) {
        return;
    }
    // The handler is not wrapped in guarded, unlike those of the payout, because it touches only
    // the hub and no member of this object.
    backend::VessDataManager::instance().send(
        RESET_METER_HELPERS,
        // The server has forgotten the helpers, whether or not this building is still there.
        [](const r51core::backend::VO::TransportVOPtr& reply) {
            // Without a confirmed status the list stays filled, and a later tap tries again.
            if (reply && reply->payload.get("status").asBool()) {
                hub().setSocialHelpers({});
            }
        },
        nullptr);
}

void SocialMeterGameplayController::checkForRewards() {
    const auto ink = static_cast<double>(
        managers::UserInventoryManager::instance().getCountInInventory(MATERIAL, INK_SOCIAL));
    // With no meter, or no reward due for this amount of ink, no request is sent and the page
    // opens at once.
    if (meter() == nullptr || !meter()->checkForRewards(ink)) {
        onDooberDone();
        return;
    }
    backend::VessDataManager::instance().send(
        REWARD_METER, guarded([this](const r51core::backend::VO::TransportVOPtr& reply) {
            // A null reply is passed on as an empty value, which leaves the decision to the checks
            // at the top of onRewardReply.
            onRewardReply(reply ? reply->payload : platform::amf::Value());
        }),
        guarded([this](const r51core::backend::VO::TransportVOPtr&) { onDooberDone(); }));
}

void SocialMeterGameplayController::onRewardReply(const platform::amf::Value& payload) {
    if (!payload.isObject() || !payload.get("status").asBool()) {
        onDooberDone();
        return;
    }
    if (meter() != nullptr) {
        // The fraction is cut off, so 37.9 is stored as 37; NaN or an infinity becomes 0, since
        // converting either to an integer is undefined.
        const double last = payload.get("lastPercentage").asNumber();
        meter()->setInitialInk(std::isfinite(last) ? static_cast<std::int32_t>(std::trunc(last)) : 0);
    }
    std::vector<std::string> rewards;
    const auto list = payload.get("rewardList");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto entry = list.at(i);
        // An entry of another type costs only itself; the remaining rewards are still shown.
        if (entry.isString()) {
            rewards.push_back(entry.asString());
        } else {
            platform::trace("SocialMeterGameplayController: a reward of the meter is not a text; skipped");
        }
    }
    showSocialMeterDoober(rewards);
}

std::int32_t SocialMeterGameplayController::payoutLevel(const std::string& itemKey) {
    // The table has no order; of several matching levels the highest is reported.
    std::int32_t level = 0;
    // Separates "no match yet" from a matched level of 0. For matching levels met in the order 3,
    // 5, 2, the first is taken, 5 replaces it and 2 is ignored.
    bool found = false;
    if (meter() == nullptr) {
        return 0;
    }
    for (const auto& [meterLevel, items] : meter()->rewardsByLevel()) {
        // A level without a usable first item gets an empty key, which cannot match a reward that
        // rewardOf accepted.
        const std::string firstKey = !items.empty() && items.front() ? items.front()->itemKey : "";
        if (firstKey == itemKey && (!found || meterLevel > level)) {
            level = meterLevel;
            found = true;
        }
    }
    return level;
}

void SocialMeterGameplayController::showSocialMeterDoober(const std::vector<std::string>& rewards) {
    std::vector<std::shared_ptr<util::common::ItemAmount>> flying;
    for (const auto& text : rewards) {
        if (auto reward = rewardOf(text)) {
            flying.push_back(std::move(reward));
        } else {
            platform::trace("SocialMeterGameplayController: the meter reward \"" + text +
                            "\" is not in the item notation; skipped");
        }
    }
    // The page is opened by the last flight's callback, so with no flight it has to be opened
    // here.
    if (flying.empty()) {
        onDooberDone();
        return;
    }
    auto& buildings = managers::structures::PlayerStructureManager::instance();
    const auto from = buildings.calculateSrcPoint(structureEntity ? structureEntity->structureVO() : nullptr);
    // One subtype serves all payments of this payout, taken from the last usable reward. If its
    // key comes first at levels 2 and 4, the text is "meter_level_4"; with no match it is
    // "meter_level_0".
    const std::string subtype = "meter_level_" + std::to_string(payoutLevel(flying.back()->itemKey));
    auto& inventory = managers::UserInventoryManager::instance();
    for (std::size_t i = 0; i < flying.size(); ++i) {
        const auto& reward = *flying[i];
        // The balance reported is the count held now plus this reward: 10 held and 5 paid gives
        // 15.
        const auto held = static_cast<double>(inventory.getCountInInventory(MATERIAL, reward.itemKey));
        // Tracking is optional; without a tracker the flights still run.
        if (TrackerWrapper::isInitialized()) {
            const auto& user = UserState::instance();
            TrackerWrapper::getTrackerWrapperInstance().trackPayment(TRANSACTION_TYPE, reward.itemKey,
                                                                     reward.amount, subtype, user.level(),
                                                                     user.xp(), held + reward.amount);
        }
        // Only the last flight launched carries the callback, so several rewards open the page
        // once. With three rewards that is index 2.
        const bool last = i + 1 == flying.size();
        buildings.showDoobers(
            reward.itemKey, reward.amount, from,
            last ? managers::structures::PlayerStructureManager::Callback(guarded([this] { onDooberDone(); }))
                 : nullptr);
    }
    managers::structures::PlayerStructureManager::playAudio();
}

void SocialMeterGameplayController::onDooberDone() {
    // During a transition the call is dropped, not postponed; nothing here repeats it when the
    // transition ends.
    if (ui::transitions::TransitionManager::instance().isTransitionActive()) {
        return;
    }
    hub().showSocialMeterView();
}

} // namespace vess::fsm::gameplaycontrollers

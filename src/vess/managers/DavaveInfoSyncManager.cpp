/*
 * Both sources of the hub record, the start-up data and a sync reply, end in `applyHubRecord`,
 * which hands its parts to the managers that own them and then announces the update. A failed sync
 * skips the applying but still announces, so nobody waiting is left hanging on a refused request.
 * `checkForSyncCall` merely says whether a sync is due and restarts the interval; sending it is a
 * separate call. A generation count, raised by `initialize` and `reset`, ties each reply to the
 * start it was sent under.
 */
#include "vess/managers/DavaveInfoSyncManager.h"

#include <cmath>
#include <string>
#include <utility>

#include "backend/ServiceEnum.h"
#include "backend/VessDataManager.h"
#include "platform/core/MainLoop.h"
#include "r51core/backend/VO/TransportVO.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/UserState.h"
#include "vess/events/CraftTimerUpdateEvent.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/SocialMeterController.h"
#include "vess/managers/UserInitialDataManager.h"

namespace vess::managers {

using platform::amf::Value;

namespace {

double deviceNowMs() {
    return platform::MainLoop::instance().clock().nowMs();
}

// A whole number of a record, none when the field is not a finite number.
std::optional<double> numberOf(const Value& v) {
    if (v.isNumber() && std::isfinite(v.asNumber())) {
        return v.asNumber();
    }
    if (v.isString()) {
        try {
            std::size_t used = 0;
            const double d = std::stod(v.asString(), &used);
            // `stod` stops quietly at the first character it can't read, so the used length is
            // compared with the whole: "12" passes and "12abc" doesn't. Text with no number at
            // all, or one out of range, throws and ends as none.
            if (used == v.asString().size() && std::isfinite(d)) {
                return d;
            }
        } catch (...) {
        }
    }
    return std::nullopt;
}

std::vector<std::string> userIds(const Value& list) {
    std::vector<std::string> ids;
    // The array test sits in the loop condition, so a value of another type yields an empty list.
    for (std::size_t i = 0; list.isArray() && i < list.size(); ++i) {
        const auto id = list.at(i);
        if (id.isString()) {
            ids.push_back(id.asString());
        } else if (id.isNumber() && std::isfinite(id.asNumber())) {
            // Going through an integer gives "12" for 12.0, where converting the double directly
            // would give "12.000000".
            ids.push_back(std::to_string(static_cast<std::int64_t>(id.asNumber())));
        }
    }
    return ids;
}

} // namespace

void DavaveInfoSyncManager::initialize() {
    // Replies to syncs sent before this start carry the old number and are ignored when they
    // arrive.
    ++generation_;
    // The rule is in seconds and the clock in milliseconds: 60 becomes 60000.
    syncIntervalMs_ = RuleManager::instance().getCraftingSyncInterval() * 1000.0;
    lastSyncMs_ = deviceNowMs();
    auto& data = UserInitialDataManager::instance();
    // An earlier request is withdrawn first, so that one start-up record isn't applied twice.
    if (hubDataRequest_ != 0) {
        data.removeMe(UserInitialDataManager::USER_DAVAVE_ISLAND, hubDataRequest_);
    }
    hubDataRequest_ = data.giveMe(UserInitialDataManager::USER_DAVAVE_ISLAND,
                                  [this](const Value& record) { applyHubRecord(record); });
}

void DavaveInfoSyncManager::reset() {
    // The slot settler is left in place here, while the waiters are dropped without being called.
    ++generation_;
    syncIntervalMs_ = 0;
    lastSyncMs_ = 0;
    initDone_ = false;
    hubDataRequest_ = 0;
    waiters_.clear();
}

bool DavaveInfoSyncManager::checkForSyncCall() {
    const double now = deviceNowMs();
    // Strictly more than the interval: with 60000 ms, a check after exactly 60000 is refused and
    // one after 60001 is granted. The time moves at the grant and not at the reply, so a sync that
    // fails also uses up its interval.
    if (now - lastSyncMs_ > syncIntervalMs_) {
        lastSyncMs_ = now;
        return true;
    }
    return false;
}

void DavaveInfoSyncManager::performDavaveInfoSyncCall() {
    // Captured by value, so each callback compares the number at sending time with the one current
    // at the reply.
    const auto generation = generation_;
    backend::VessDataManager::instance().send(
        backend::ServiceEnum::GET_DETAILS,
        [this, generation](const r51core::backend::VO::TransportVOPtr& reply) {
            if (generation == generation_) {
                onSyncReply(reply);
            }
        },
        [this, generation](const r51core::backend::VO::TransportVOPtr& reply) {
            if (generation == generation_) {
                onSyncFailed(reply);
            }
        });
}

void DavaveInfoSyncManager::onSyncReply(const r51core::backend::VO::TransportVOPtr& reply) {
    // A missing reply becomes an empty value: no step applies, yet the update is still announced.
    applyHubRecord(reply ? reply->payload : Value());
}

void DavaveInfoSyncManager::onSyncFailed(const r51core::backend::VO::TransportVOPtr&) {
    // The waiters run after a failure as well; `initDone_` stays as it was.
    dispatchUpdate();
}

void DavaveInfoSyncManager::waitForNextUpdate(std::function<void()> onUpdate) {
    // An empty function is refused here because calling it later would throw.
    if (onUpdate) {
        waiters_.push_back(std::move(onUpdate));
    }
}

void DavaveInfoSyncManager::applyHubRecord(const Value& record) {
    if (record.isObject() || record.isTypedObject()) {
        auto& hub = DavaveIslandManager::instance();
        // 1. The crafting slots first: the other steps may read them.
        const auto slots = record.get("craftingSlotVOList");
        if (slots.isArray()) {
            events::CraftTimerUpdateEvent event(events::CraftTimerUpdateEvent::CRAFT_FRIEND_SPEED_UP_EVENT, 0,
                                                slots);
            r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
            // The slot manager applied the list on the event; a slot whose time ran out while the
            // player was away is complete now.
            for (std::size_t i = 0; settleSlot_ && i < slots.size(); ++i) {
                if (const auto id = numberOf(slots.at(i).get("slot_id"))) {
                    settleSlot_(static_cast<std::int32_t>(*id));
                }
            }
        }
        // 2.
        const auto help = record.get("social_help");
        if (help.isObject() || help.isTypedObject()) {
            hub.setSocialHelpers(userIds(help.get("meter")));
            hub.setCraftHelpers(userIds(help.get("craft")));
        }
        // 3. A time left read in unsigned 32 bits, as the server's whole seconds are.
        const auto name = record.get("socialSceneName");
        const auto timeLeft = numberOf(record.get("socialSceneTimeLeft"));
        // Both the name and a positive time are needed; otherwise the scene already set stays.
        if (name.isString() && !name.asString().empty() && timeLeft && *timeLeft > 0) {
            // Capped before the cast, since converting a double too large for the target type is
            // undefined: 5000000000 becomes 4294967295. A fraction is cut off, so 90.7 gives 90.
            const double capped = std::min(std::trunc(*timeLeft), 4294967295.0);
            hub.setNextSocialSceneInfo(name.asString(), static_cast<std::uint32_t>(capped));
        }
        // 4.
        const auto meter = record.get("meterInventoryVOList");
        // An empty array is still passed on; a missing one makes no call.
        if (meter.isArray()) {
            std::vector<std::string> keys;
            for (std::size_t i = 0; i < meter.size(); ++i) {
                const auto key = meter.at(i).get("item_type_key");
                if (key.isString()) {
                    keys.push_back(key.asString());
                }
            }
            hub.updateSocialInkInfo(keys);
        }
        // 5. Before the hub manager is ready it reads the starting ink itself from the same record.
        const auto last = numberOf(record.get("lastMeterPercentLevel"));
        // Zero counts as absent here, so it doesn't overwrite the ink the controller already has.
        if (last && *last != 0 && hub.isReady() && hub.socialMeterController()) {
            hub.socialMeterController()->setInitialInk(static_cast<std::int32_t>(std::trunc(*last)));
        }
        // 6. A boolean only: false is applied too.
        const auto bonus = record.get("dailyBonusRedeemed");
        if (bonus.isBoolean()) {
            UserState::instance().dailyBonusRedeemed(bonus.asBool());
        }
        // 7.
        const auto comebacks = numberOf(record.get("comeback_count"));
        if (comebacks && *comebacks != 0) {
            UserState::instance().comebackCount = static_cast<std::int32_t>(std::trunc(*comebacks));
        }
    }
    // Set before the announcement, so that listeners and waiters already see the first record as
    // handled. A record that is no object sets it too.
    initDone_ = true;
    dispatchUpdate();
}

void DavaveInfoSyncManager::dispatchUpdate() {
    // The waiters of this update only: one that asks for the next sync waits for the next event.
    auto waiting = std::exchange(waiters_, {});
    // Listeners hear the event first, and the one-time waiters run after them in the order they
    // were added.
    dispatchEvent(platform::Event(DAVAVE_UPDATE_EVENT));
    for (auto& waiter : waiting) {
        waiter();
    }
}

} // namespace vess::managers

/*
 * Waits on a one-shot main-loop task and, when it fires over a map view, draws one popup at random
 * from the records it holds. Records move between two lists: `candidates_`, from which the draw is
 * made, and `parked_`, whose last test failed and which are tested again at the next try. A touch
 * cancels the task and starts a new one, while a shown popup hands the restart to the event that
 * the popup stage is cleared. `hasTimer_` says that the idle clock is in use, `task_` that a
 * firing is pending; starting needs the first and refuses the second.
 */
#include "vess/managers/IdlePopupManager.h"

#include <algorithm>
#include <utility>

#include "backend/VO/IdlePopupVO.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Random.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/TouchEvent.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/managers/IdlePopupRegistry.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/WorldHudAccess.h"

namespace vess::managers {

namespace {
// No HUD counts as no map view, so `onTimer` then only waits again.
bool inMapView(const WorldHudAccess* hud) {
    if (hud == nullptr) {
        return false;
    }
    const std::string mode = hud->viewMode();
    return mode == "world_view" || mode == "game_island_view";
}
} // namespace

IdlePopupManager::IdlePopupManager(Token) {}

IdlePopupManager::~IdlePopupManager() {
    // The pending task holds `this`; cancelling it keeps the loop from calling into a destroyed
    // manager.
    disposeIdleTimer();
}

void IdlePopupManager::reset() {
    auto manager = release();
    if (!manager) {
        return;
    }
    // The id is non-zero only while the request is open, since the delivery clears it. The
    // callback holds `this`, so an open request must be withdrawn before the manager goes.
    if (manager->dataRequest_ != 0) {
        VessXmlStaticDataManager::instance().removeMe(backend::VO::IdlePopupVO::NAME, manager->dataRequest_);
    }
}

void IdlePopupManager::intialize(platform::EventDispatcher* touchSource, const WorldHudAccess* hud) {
    hud_ = hud;
    candidates_.clear();
    parked_.clear();
    dataRequest_ = VessXmlStaticDataManager::instance().giveMe(
        backend::VO::IdlePopupVO::NAME, [this](const VessXmlStaticDataManager::RecordListPtr& records) {
            dataRequest_ = 0;
            // A null list is delivered as an empty one, so `initDone` turns true in that case as
            // well.
            onDataReady(records ? *records : VessXmlStaticDataManager::RecordList{});
        });
    createIdleTimer();
    if (touchSource != nullptr) {
        touches_ = touchSource->addEventListener(platform::gpu::TouchEvent::TOUCH,
                                                 [this](platform::Event&) { onTouch(); });
    }
}

void IdlePopupManager::onDataReady(const std::vector<std::shared_ptr<platform::amf::AmfRecord>>& records) {
    // A second delivery would append every record again and so double its chances and its limit.
    if (dataReady_) {
        return;
    }
    for (const auto& r : records) {
        auto given = std::dynamic_pointer_cast<backend::VO::IdlePopupVO>(r);
        if (!given) {
            continue;
        }
        // A fresh record carries the count of showings from 0, so the delivered object, which
        // others may hold, is left unchanged.
        auto record = std::make_shared<backend::VO::IdlePopupVO>();
        record->key = given->key;
        record->no_of_times_per_session = given->no_of_times_per_session;
        record->no_of_times_popup_shown = 0;
        candidates_.push_back(record);
    }
    dataReady_ = true;
}

double IdlePopupManager::delayMs() const {
    // A missing rule reads as 0 s: the timer fires as soon as the loop allows, which is the next
    // millisecond; a zero delay would be due again inside the very pass that ran it, and a firing
    // that restarts the timer (a map view it does not like) would never let the loop go on.
    return std::max(1.0, static_cast<double>(RuleManager::instance().getIdlePopupTime()) * 1000.0);
}

void IdlePopupManager::createIdleTimer() {
    disposeIdleTimer();
    hasTimer_ = true;
    startIdleTimer();
}

void IdlePopupManager::disposeIdleTimer() {
    resetIdleTimer();
    // With the flag down, later touches and starts do nothing until `createIdleTimer` raises it
    // again.
    hasTimer_ = false;
}

void IdlePopupManager::resetIdleTimer() {
    if (task_ != 0) {
        platform::MainLoop::instance().cancel(task_);
        task_ = 0;
    }
}

void IdlePopupManager::startIdleTimer() {
    // A start while a task is pending leaves the running wait as it is; only a reset followed by a
    // start begins a full one. Under the lock nothing is scheduled, and unlocking alone schedules
    // nothing either.
    if (!hasTimer_ || lock_ || task_ != 0) {
        return;
    }
    task_ = platform::MainLoop::instance().callAfter(delayMs(), [this] {
        // Cleared first because this task is already running: `onTimer` must neither cancel it nor
        // take it for a pending one.
        task_ = 0;
        onTimer();
    });
}

void IdlePopupManager::onTouch() {
    resetIdleTimer();
    startIdleTimer();
}

void IdlePopupManager::onTimer() {
    resetIdleTimer();
    if (!inMapView(hud_) || lock_) {
        startIdleTimer();
        return;
    }
    const auto& tutorial = vess::managers::TutorialStatus::get();
    if (tutorial.isTutorialPlaying() || r51core::popups::PopupManager::instance().isPopupStagedOrQueued()) {
        return; // until the next touch
    }
    if (tryShowPopup()) {
        stageCleared_ = r51core::managers::GlobalEventManager::instance().addEventListener(
            r51core::popups::PopupManager::STAGE_FULLY_CLEARED, [this](platform::Event&) {
                // Dropping the listener from inside its own call: held until the call ends.
                auto self = std::move(stageCleared_);
                startIdleTimer();
            });
        return;
    }
    startIdleTimer();
}

bool IdlePopupManager::testOf(const Record& record) {
    const std::string name = std::string(CLASS_PREFIX) + record->key.value_or("");
    const auto* entry = IdlePopupRegistry::instance().find(name);
    if (entry == nullptr) {
        // `insert` reports true only for a new name, so each unknown name is logged once per
        // manager, though parked records are tested at every try.
        if (unknownLogged_.insert(name).second) {
            r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "[object IdlePopupManager]",
                                       "no idle popup \"" + name + "\"; the record stays parked", "testOf");
        }
        return false;
    }
    return !entry->canShowPopup || entry->canShowPopup();
}

// Returns whether a popup was really made. Each failed candidate is parked, so the loop shrinks
// the list and ends at the first record that passes or when none is left.
bool IdlePopupManager::tryShowPopup() {
    std::vector<Record> stillParked;
    for (const auto& r : parked_) {
        (testOf(r) ? candidates_ : stillParked).push_back(r);
    }
    parked_ = std::move(stillParked);

    bool shown = false;
    while (!candidates_.empty()) {
        // With three candidates a draw of 0.5 gives 1.5, cut to index 1. The cap keeps the index
        // inside the list should the product reach the size.
        const auto index = std::min(candidates_.size() - 1,
                                    static_cast<std::size_t>(platform::Random::instance().next() *
                                                             static_cast<double>(candidates_.size())));
        auto record = candidates_[index];
        if (!testOf(record)) {
            candidates_.erase(candidates_.begin() + static_cast<std::ptrdiff_t>(index));
            parked_.push_back(record);
            continue;
        }
        const auto* entry =
            IdlePopupRegistry::instance().find(std::string(CLASS_PREFIX) + record->key.value_or(""));
        auto popup = entry && entry->make ? entry->make() : nullptr;
        if (popup) {
            (void)r51core::popups::PopupManager::instance().displayPopup(popup, true, false);
        }
        // Counted even if no popup was made, so such a record also uses up its limit. With a limit
        // of 2 the record stays after the first time and leaves after the second.
        ++record->no_of_times_popup_shown;
        if (record->no_of_times_popup_shown >= record->no_of_times_per_session) {
            candidates_.erase(candidates_.begin() + static_cast<std::ptrdiff_t>(index));
        }
        shown = popup != nullptr;
        break;
    }
    // Parked records may pass later and so keep the timer alive; with both lists empty the
    // restarts in `onTimer` have no effect.
    if (candidates_.empty() && parked_.empty()) {
        disposeIdleTimer();
    }
    return shown;
}

} // namespace vess::managers

/*
 * Keeps a schedule of timed scenes, works out from the server clock which one runs or comes next,
 * and launches it. Rows arrive through initialize and onRows, which fill schedule_ and then call
 * initTimers. From there one timer watches either the end of the running row (tracked_) or the
 * start of the coming one (awaited_), and onTick sends the matching event and sets up the next
 * watch. Queries read schedule_ and the clock afresh, so they do not depend on the timer. A launch
 * that fails the requirement check leaves a one-time listener that brings the page back.
 */
#include "vess/managers/T3SceneManager.h"

#include <cmath>
#include <cstdio>

#include "backend/VessDataManager.h"
#include "platform/core/DebugOutput.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Timer.h"
#include "platform/core/TimerEvent.h"
#include "r51core/managers/I18nManager.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/PopupQueue.h"
#include "vess/managers/UserSettingsManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/hog/ISceneFlow.h"
#include "vess/managers/records/RecordItemLists.h"

namespace vess::managers {

using backend::VO::textOf;

namespace {

constexpr double HOUR_MS = 3600000.0;
constexpr double MINUTE_MS = 60000.0;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end. 1970-01-01 becomes year 1969, era 4, yoe 369, doy 306 and doe
    // 135080; 4 * 146097 + 135080 - 719468 gives 0.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so a negative year is shifted by 399 first to round down to
    // its 400-year era.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // The -3 is converted to unsigned and wraps, but the sum wraps back: March gives 0, and
    // February gives 11 through the +9 branch.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

std::string word(const char* key) {
    return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, "generic");
}

} // namespace

T3SceneManager::T3SceneManager(Token) {}

T3SceneManager::~T3SceneManager() = default;

// Returns nothing for text in another form or for a day that does not exist: "2/29/2016" parses,
// "2/29/2015" does not. startOf and endOf pass the empty result on, and the searches then skip the
// row.
std::optional<double> T3SceneManager::parseStartDate(const std::string& text) {
    int month = 0, day = 0, year = 0;
    char tail = 0;
    // Exactly three whole numbers: anything after the year is refused.
    if (std::sscanf(text.c_str(), "%d/%d/%d%c", &month, &day, &year, &tail) != 3) {
        return std::nullopt;
    }
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it indexes DAYS; the short-circuit keeps 0 or 13 from reading
    // outside the table.
    if (year < 1970 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DAYS[month - 1] + (month == 2 && isLeap(year) ? 1 : 0)) {
        return std::nullopt;
    }
    // The date is first taken as if the zone were UTC, then the zone's offset is subtracted. With
    // an offset of -300 minutes, local midnight comes out as 05:00 UTC.
    const double utcMidnight =
        static_cast<double>(daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day))) *
        DAY_MS;
    const auto& clock = platform::MainLoop::instance().clock();
    // The zone's offset at that local midnight (east positive): asked twice, since the first guess
    // may stand on the other side of a daylight-saving change.
    double local = utcMidnight - clock.timezoneOffsetMinutes(utcMidnight) * MINUTE_MS;
    local = utcMidnight - clock.timezoneOffsetMinutes(local) * MINUTE_MS;
    return local;
}

std::optional<double> T3SceneManager::startOf(const backend::VO::T3SceneVO& row) const {
    return parseStartDate(textOf(row.start_date));
}

// The end is exclusive and counts days of exactly 24 hours, so a daylight-saving change inside the
// run shifts the local hour at which it ends. A duration that is NaN or infinite gives no end,
// which keeps the row out of both searches.
std::optional<double> T3SceneManager::endOf(const backend::VO::T3SceneVO& row) const {
    const auto start = startOf(row);
    if (!start || !std::isfinite(row.scene_duration)) {
        return std::nullopt;
    }
    return *start + row.scene_duration * DAY_MS;
}

double T3SceneManager::now() const {
    return serverClock_ ? serverClock_() : backend::VessDataManager::instance().serverTimeMS();
}

// Resetting first withdraws a request still waiting, so an earlier call cannot deliver its rows on
// top of this one.
void T3SceneManager::initialize() {
    reset();
    request_ = VessXmlStaticDataManager::instance().giveMe(
        datatypes::VOEnum::T3_SCENES, [this](const VessXmlStaticDataManager::RecordListPtr& records) {
            request_ = 0;
            std::vector<Row> rows;
            if (records) {
                for (const auto& record : *records) {
                    // Records of another type fail the cast and are left out.
                    if (auto row = std::dynamic_pointer_cast<backend::VO::T3SceneVO>(record)) {
                        rows.push_back(std::move(row));
                    }
                }
            }
            // Called even when the list is null or empty, so INIT_DONE is still sent and nobody
            // waits for it in vain.
            onRows(rows);
        });
}

void T3SceneManager::onRows(const std::vector<Row>& rows) {
    schedule_.clear();
    for (const auto& row : rows) {
        // Null rows are dropped here because the searches dereference every entry of schedule_
        // unchecked. Of two rows with the same key, the later one stays.
        if (row) {
            schedule_[textOf(row->key)] = row;
        }
    }
    // The timer and flag are set before INIT_DONE goes out, so its listeners find the manager
    // ready to query.
    initTimers();
    initDone_ = true;
    dispatchEvent(platform::Event(INIT_DONE));
}

// Clears the schedule and all waiting, but keeps the clock, the openers and the scene flow, which
// are handed in from outside and are still needed after the next initialize.
void T3SceneManager::reset() {
    if (request_ != 0) {
        VessXmlStaticDataManager::instance().removeMe(datatypes::VOEnum::T3_SCENES, request_);
        request_ = 0;
    }
    stopTimer();
    tracked_.reset();
    awaited_.reset();
    schedule_.clear();
    initDone_ = false;
    energyListener_.reset();
}

// A row runs from its start up to, but not including, its end. With runs of days 1-10 and 5-8, day
// 6 gives the second and day 9 the first again. Equal starts keep the row whose key sorts first,
// as the map is walked in key order.
T3SceneManager::Row T3SceneManager::getActiveT3Scene() const {
    const double t = now();
    Row kept;
    double keptStart = 0;
    for (const auto& [key, row] : schedule_) {
        const auto start = startOf(*row);
        const auto end = endOf(*row);
        if (!start || !end || !(*start <= t && t < *end)) {
            continue;
        }
        // Only a strictly later (and positive) start replaces the one kept.
        if (*start > 0 && (!kept || *start > keptStart)) {
            kept = row;
            keptStart = *start;
        }
    }
    return kept;
}

// Only the end is compared with the clock, so a row already running would qualify too; initTimers
// therefore asks getActiveT3Scene first.
T3SceneManager::Row T3SceneManager::getNextT3Scene() const {
    const double t = now();
    Row kept;
    double keptStart = 0;
    for (const auto& [key, row] : schedule_) {
        const auto start = startOf(*row);
        const auto end = endOf(*row);
        if (!start || !end || !(t < *end)) {
            continue;
        }
        if (!kept || *start < keptStart) {
            kept = row;
            keptStart = *start;
        }
    }
    return kept;
}

void T3SceneManager::stopTimer() {
    timerListener_.reset();
    if (timer_) {
        timer_->stop();
        timer_.reset();
    }
}

// Leaves at most one of tracked_ and awaited_ set, and a timer only when one of them is. With no
// row left to run, no timer exists until onRows is called again.
void T3SceneManager::initTimers() {
    stopTimer();
    tracked_.reset();
    awaited_.reset();
    if (auto running = getActiveT3Scene()) {
        tracked_ = std::move(running);
    } else if (auto next = getNextT3Scene()) {
        const auto start = startOf(*next);
        if (!start || !(*start - now() > 0)) {
            return;
        }
        awaited_ = std::move(next);
    } else {
        return;
    }
    timer_ = std::make_unique<platform::Timer>(1000.0, 0);
    timerListener_ =
        timer_->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) { onTick(); });
    timer_->start();
}

// While a row is tracked only its end is tested; starts matter only when nothing runs.
void T3SceneManager::onTick() {
    if (tracked_) {
        const auto end = endOf(*tracked_);
        if (end && *end - now() <= 0) {
            // State and timer are cleared before the event, and the next row is picked after it.
            // If another row is already running by then, initTimers tracks it directly and
            // NEW_SCENE_RELEASED is not sent for it.
            tracked_.reset();
            stopTimer();
            dispatchEvent(platform::Event(SCENE_EXPIRED));
            initTimers();
        }
    } else if (awaited_) {
        const auto start = startOf(*awaited_);
        if (start && *start - now() <= 0) {
            // Listeners can already get the new row from getActiveT3Scene, which works from the
            // clock and not from tracked_.
            dispatchEvent(platform::Event(NEW_SCENE_RELEASED));
            stopTimer();
            awaited_.reset();
            initTimers();
        }
    }
}

std::optional<std::string>
T3SceneManager::getTimeRemainingForActiveT3Scene(const std::optional<std::string>& sceneKey) const {
    Row row;
    // A key may name a row that has not started; the time given then still runs to its end, the
    // wait included.
    if (sceneKey) {
        const auto it = schedule_.find(*sceneKey);
        row = it == schedule_.end() ? nullptr : it->second;
    } else {
        row = getActiveT3Scene();
    }
    if (!row) {
        return std::nullopt;
    }
    const auto end = endOf(*row);
    // A row without an end gets -1 and so falls into the same empty result as an ended one.
    const double remaining = end ? *end - now() : -1;
    if (!(remaining >= 0)) {
        return std::nullopt;
    }
    std::int64_t n = 0;
    const char* key = nullptr;
    // The unit changes only above its full length, and the count is cut down: 25 hours gives 1
    // with DAY_LEFT, exactly 24 hours gives 24 with HOURS_LEFT, and 30 seconds gives 0 with
    // MINUTES_LEFT.
    if (remaining > DAY_MS) {
        n = static_cast<std::int64_t>(remaining / DAY_MS);
        key = n == 1 ? "DAY_LEFT" : "DAYS_LEFT";
    } else if (remaining > HOUR_MS) {
        n = static_cast<std::int64_t>(remaining / HOUR_MS);
        key = n == 1 ? "HOUR_LEFT" : "HOURS_LEFT";
    } else {
        n = static_cast<std::int64_t>(remaining / MINUTE_MS);
        key = n == 1 ? "MINUTE_LEFT" : "MINUTES_LEFT";
    }
    return std::to_string(n) + " " + word(key);
}

void T3SceneManager::launchT3ScenePopup() {
    const auto running = getActiveT3Scene();
    if (!running) {
        return;
    }
    if (pageOpener_) {
        pageOpener_(running);
        return;
    }
    // The game root hands the page in; only the manager's own tests run without it.
    platform::trace("T3SceneManager.launchT3ScenePopup: no theatre page handed in for " +
                    textOf(running->key));
}

void T3SceneManager::launchT3Scene(Row row) {
    if (!row) {
        row = getActiveT3Scene();
    }
    if (!row) {
        return;
    }
    // The row's key doubles as the scene's key in the hog data. An unknown scene returns before
    // any popup is closed.
    const auto scene = hog::HogStaticDataManager::instance().getSceneVO(textOf(row->key));
    if (!scene) {
        platform::trace("T3SceneManager.launchT3Scene: no scene " + textOf(row->key));
        return;
    }
    PopupQueue::get().killActivePopups();
    const std::string location = textOf(scene->location);
    if (!ItemTransactionManager::instance().hasEnoughRequirements(
            records::RecordItemLists::sceneRequirementList(*scene), false, &location)) {
        // The listener is set before the popup opens, so a trade made from that popup finds it in
        // place.
        waitForEnergyTrade();
        if (outOfEnergyOpener_) {
            outOfEnergyOpener_(location + ":" + textOf(scene->name));
        }
        return;
    }
    if (sceneFlow_) {
        sceneFlow_->startScene({scene}, true, false);
    } else {
        platform::trace("T3SceneManager.launchT3Scene: no scene flow to start " + textOf(scene->name));
    }
}

void T3SceneManager::waitForEnergyTrade() {
    // One member holds the listener, so a further failed launch replaces the wait instead of
    // adding a second.
    energyListener_ = addEventListener(OUT_OF_ENERGY_POPUP, [this](platform::Event&) { onOutOfEnergy(); });
}

void T3SceneManager::onOutOfEnergy() {
    // Once: later trades do not reopen the page.
    energyListener_.reset();
    // Opens nothing if the scene ended during the trade, because launchT3ScenePopup looks up the
    // running row again.
    launchT3ScenePopup();
}

void T3SceneManager::removeEnergyListener() {
    energyListener_.reset();
}

// Level 3 and above counts as mastered; level 2 does not.
bool T3SceneManager::getMasteryStatus(const std::string& key) const {
    return hog::HogMasteryManager::instance().getSceneMasteryLevel(key) >= 3;
}

void T3SceneManager::openFbLoginPage() {
    UserSettingsManager::instance().showSettingsWithFBHighlight();
}

} // namespace vess::managers

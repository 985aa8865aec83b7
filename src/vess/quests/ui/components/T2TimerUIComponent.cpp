/*
 * Turns the time left until a kingdom ends into a short text and tells the caller when to ask
 * again. refresh looks up the record by key, and setFromIslandVO picks one of three forms: days
 * alone, days with hours, or hours with minutes. It holds no timer, so the text moves on only when
 * someone calls it.
 */
#include "vess/quests/ui/components/T2TimerUIComponent.h"

#include <cmath>
#include <utility>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/ServerClock.h"
#include "platform/text/TextField.h"
#include "vess/managers/islands/UserIslandManager.h"

namespace vess::quests::ui::components {

namespace {
// Callers that test for a positive delay stop on both values; 0 also tells that the text was left
// as it was.
constexpr int NO_REFRESH = -1;
constexpr int NO_RECORD = 0;

std::int64_t wholeUnits(double startDate, double endDate, std::int64_t unit) {
    return static_cast<std::int64_t>(std::floor((endDate - startDate) / static_cast<double>(unit)));
}
} // namespace

T2TimerUIComponent::T2TimerUIComponent(std::string islandKey, std::shared_ptr<platform::TextField> textField)
    : islandKey_(std::move(islandKey)), textField_(textField) {}

void T2TimerUIComponent::setIslandKey(std::string key) {
    islandKey_ = std::move(key);
    // The delay is dropped here, so a caller with its own timer has to call refresh to learn it.
    static_cast<void>(refresh());
}

int T2TimerUIComponent::refresh() {
    return setFromIslandVO(managers::islands::UserIslandManager::instance().getIslandInfo(islandKey_));
}

int T2TimerUIComponent::setFromIslandVO(const std::shared_ptr<const backend::VO::IslandTypeVO>& island) {
    if (!island) {
        return NO_RECORD;
    }
    const auto now = backend::VO::ServerClock::serverTime();
    const auto end = island->getEndTime();
    // Without a server time or an end time nothing can be counted, so the text is blanked as for
    // an inactive kingdom.
    if (!island->isTier2() || !island->isActive() || !now || !end) {
        setText("");
        return NO_REFRESH;
    }
    // The server time is in seconds and the end time in milliseconds, so only the first is scaled.
    const double nowMs = *now * MILLIS_PER_SECOND;
    const auto days = getDaysDiff(nowMs, *end);
    const auto hours = getHoursDiff(nowMs, *end);
    // Compares whole days, so seven days and five hours still reads "7D 5Hrs", and "8 Days" is the
    // first text of this form.
    if (days > DAYS_PER_WEEK) {
        setText(std::to_string(days) + space + daysFull);
        return NO_REFRESH;
    }
    // The day form starts at one whole day, so that a kingdom with a day and some hours left does
    // not read as a number of hours above a day; below two days it still counts down each minute.
    if (days >= 1) {
        // The hours are the total left, so the full days are taken out: 29 hours give "1D 5Hrs".
        setText(std::to_string(days) + daysShort + " " + std::to_string(hours % HOURS_PER_DAY) + hoursFull);
        return days < 2 ? static_cast<int>(MILLIS_PER_MINUTE) : NO_REFRESH;
    }
    // Minutes are a total as well: 330 of them give "5H 30Mins".
    const auto minutes = getMinutesDiff(nowMs, *end);
    setText(std::to_string(hours) + hoursShort + " " + std::to_string(minutes % MINUTES_PER_HOUR) +
            minutesFull);
    return static_cast<int>(MILLIS_PER_MINUTE);
}

void T2TimerUIComponent::setText(const std::string& value) {
    if (auto field = textField_.lock()) {
        field->setText(value);
    }
}

std::int64_t T2TimerUIComponent::getDaysDiff(double startDate, double endDate) {
    return wholeUnits(startDate, endDate, MILLIS_PER_DAY);
}

std::int64_t T2TimerUIComponent::getHoursDiff(double startDate, double endDate) {
    return wholeUnits(startDate, endDate, MILLIS_PER_HOUR);
}

std::int64_t T2TimerUIComponent::getMinutesDiff(double startDate, double endDate) {
    return wholeUnits(startDate, endDate, MILLIS_PER_MINUTE);
}

} // namespace vess::quests::ui::components

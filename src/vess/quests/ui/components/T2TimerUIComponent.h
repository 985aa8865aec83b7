#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace backend::VO {
class IslandTypeVO;
}
namespace platform {
class TextField;
}

namespace vess::quests::ui::components {

// The countdown text to the end of a time-limited (tier-2) kingdom. It writes one text field and
// keeps no timer: each refresh answers after how many milliseconds the caller should refresh again
// (a positive number) or that no further refresh is due, so the caller's own one-shot timer stops
// with the caller.
class T2TimerUIComponent {
public:
    static constexpr std::int64_t MONTHS_PER_YEAR = 12;
    static constexpr std::int64_t DAYS_PER_WEEK = 7;
    static constexpr std::int64_t HOURS_PER_DAY = 24;
    static constexpr std::int64_t MINUTES_PER_HOUR = 60;
    static constexpr std::int64_t SECONDS_PER_MINUTE = 60;
    static constexpr std::int64_t MILLIS_PER_SECOND = 1000;
    static constexpr std::int64_t MILLIS_PER_MINUTE = 60000;
    static constexpr std::int64_t MILLIS_PER_HOUR = 3600000;
    static constexpr std::int64_t MILLIS_PER_DAY = 86400000;

    // The field is held weakly: the art that owns it may go first, and a refresh then writes nothing.
    T2TimerUIComponent(std::string islandKey, std::shared_ptr<platform::TextField> textField);

    [[nodiscard]] const std::string& islandKey() const { return islandKey_; }
    // Refreshes at once for the new kingdom.
    void setIslandKey(std::string key);

    // The countdown for the kingdom record of `islandKey`: 0 (text untouched) without a record,
    // else as `setFromIslandVO`.
    int refresh();
    // Writes the countdown of `island` and answers the delay of the next refresh: 60000 while
    // fewer than two whole days are left, else -1 (nothing left to refresh: more time left, the
    // kingdom not tier 2, not active, or over). 0 and no write for no record.
    int setFromIslandVO(const std::shared_ptr<const backend::VO::IslandTypeVO>& island);
    void setText(const std::string& value);

    // Whole units from `startDate` to `endDate` (milliseconds since the epoch), rounded down.
    [[nodiscard]] static std::int64_t getDaysDiff(double startDate, double endDate);
    [[nodiscard]] static std::int64_t getHoursDiff(double startDate, double endDate);
    [[nodiscard]] static std::int64_t getMinutesDiff(double startDate, double endDate);

    // The unit words; a screen may change them.
    std::string space = " ";
    std::string daysShort = "D";
    std::string daysFull = "Days";
    std::string hoursShort = "H";
    std::string hoursFull = "Hrs";
    std::string minutesFull = "Mins";

private:
    std::string islandKey_;
    std::weak_ptr<platform::TextField> textField_;
};

} // namespace vess::quests::ui::components

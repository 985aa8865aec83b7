#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// The one source of time. The system clock in the program; a virtual clock in tests, which the
// main loop advances (MainLoop::advance), so that every timing case is deterministic.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the application started (monotonic, fractional).
    [[nodiscard]] virtual double nowMs() const = 0;
    // Milliseconds since 1970-01-01 UTC.
    [[nodiscard]] virtual double wallMs() const = 0;
    // Offset of local time from UTC at the given wall time, in minutes (east positive).
    [[nodiscard]] virtual int timezoneOffsetMinutes(double wallMs) const = 0;
    [[nodiscard]] virtual bool isVirtual() const { return false; }

    // Wall time of the local midnight that starts the day holding `wallMs`.
    [[nodiscard]] double localMidnight(double wallMs) const;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    [[nodiscard]] double nowMs() const override;
    [[nodiscard]] double wallMs() const override;
    [[nodiscard]] int timezoneOffsetMinutes(double wallMs) const override;

private:
    std::chrono::steady_clock::time_point start_;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double wallStartMs = 1.7e12, int timezoneOffsetMinutes = 0)
        : wallStart_(wallStartMs), tz_(timezoneOffsetMinutes) {}

    [[nodiscard]] double nowMs() const override { return now_; }
    [[nodiscard]] double wallMs() const override { return wallStart_ + now_; }
    [[nodiscard]] int timezoneOffsetMinutes(double) const override { return tz_; }
    [[nodiscard]] bool isVirtual() const override { return true; }

    // Moves time; only the main loop should call it, so that due work runs in order.
    void setNow(double ms) { now_ = ms; }
    void setWallMs(double wallMs) { wallStart_ = wallMs - now_; }
    void setTimezoneOffsetMinutes(int minutes) { tz_ = minutes; }

private:
    double now_ = 0;
    double wallStart_;
    int tz_;
};

} // namespace platform

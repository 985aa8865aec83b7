#pragma once

#include <string>

namespace vess::managers {

// The debug consoles' `newspaper`, the daily bonus's state a script run prints last.
class NewspaperCommand {
public:
    static constexpr const char* NAME = "newspaper";

    // Registers it on the keyboard console (once a process) and on the overlay's.
    static void registerCommand();
    // "newspaper: today N of M, collected yes|no, redeem calls C": today's place in the daily list
    // (by the comeback count), whether today's bonus is redeemed and the "user.redeemDailyBonus"
    // calls sent since the start.
    [[nodiscard]] static std::string status();
    // Counted by the daily tile as it sends.
    static void countRedeemCall() { ++redeemCalls_; }

private:
    static inline int redeemCalls_ = 0;
};

} // namespace vess::managers

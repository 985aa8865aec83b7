#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"

namespace vess::ui::settings {

// The player's language choice on its way to the server. The restart that brings the game back in
// the new language may only run once the server has kept the choice: the restart resets the
// gateway, whose queue may still hold the call, and the next configuration fetch returns whatever
// the server stored. So the restart waits for the reply of the last "user.setLocale" sent, and a
// failed one keeps the game in its locale.
class LocaleChangeRequest : public platform::Singleton<LocaleChangeRequest> {
    friend Singleton;

public:
    enum class State { None, Pending, Succeeded, Failed };

    // Sends "user.setLocale" with the locale; replies to earlier calls no longer count.
    void send(const std::string& locale);
    // Restarts the game in place once the last call has succeeded (at once when it already has);
    // after a failure the game keeps its locale, logged. Without any call sent, nothing happens.
    void restartWhenAnswered();

    [[nodiscard]] State state() const { return state_; }
    [[nodiscard]] const std::string& locale() const { return locale_; }
    [[nodiscard]] bool restartWaiting() const { return restartWaiting_; }

    void reset();

private:
    LocaleChangeRequest() = default;
    void answered(std::uint64_t request, bool success);
    void restart();

    std::uint64_t lastRequest_ = 0;
    std::string locale_;
    State state_ = State::None;
    bool restartWaiting_ = false;
};

} // namespace vess::ui::settings

/*
 * Numbers the language calls and lets the restart run only on the success of the newest. Each
 * reply carries the number it was sent with, so answered can tell a late one. The reply and the
 * wish to restart may come in either order: restartWaiting_ remembers an early wish, state_ an
 * early reply, and whichever comes second triggers the restart.
 */
#include "vess/ui/settings/LocaleChangeRequest.h"

#include "backend/ServiceEnum.h"
#include "backend/VessClientErrorReportManager.h"
#include "backend/VessDataManager.h"
#include "platform/core/DebugOutput.h"

namespace vess::ui::settings {

void LocaleChangeRequest::reset() {
    // A reply still on its way after a restart belongs to a request number no longer current.
    ++lastRequest_;
    locale_.clear();
    state_ = State::None;
    restartWaiting_ = false;
}

void LocaleChangeRequest::send(const std::string& locale) {
    const std::uint64_t request = ++lastRequest_;
    locale_ = locale;
    state_ = State::Pending;
    backend::VessDataManager::instance().send(
        backend::ServiceEnum::SET_LOCALE,
        [request, locale](const r51core::backend::VO::TransportVOPtr&) {
            platform::trace("locale changed to " + locale);
            instance().answered(request, true);
        },
        [request, locale](const r51core::backend::VO::TransportVOPtr&) {
            platform::trace("locale change failure to " + locale);
            instance().answered(request, false);
        },
        {platform::amf::Value(locale)});
}

void LocaleChangeRequest::answered(std::uint64_t request, bool success) {
    // With calls 1 and 2 sent in a row, the reply to 1 finds lastRequest_ at 2 and is dropped, so
    // state_ stays Pending until reply 2.
    if (request != lastRequest_) {
        return;
    }
    state_ = success ? State::Succeeded : State::Failed;
    if (!restartWaiting_) {
        return;
    }
    restartWaiting_ = false;
    if (success) {
        restart();
    } else {
        platform::trace("the server did not keep the locale " + locale_ + "; the game stays in its language");
    }
}

void LocaleChangeRequest::restartWhenAnswered() {
    switch (state_) {
    case State::None:
        return;
    case State::Pending:
        // A later send leaves this flag set, so the wait passes on to the newer request.
        restartWaiting_ = true;
        return;
    case State::Succeeded:
        restart();
        return;
    case State::Failed:
        platform::trace("the server did not keep the locale " + locale_ + "; the game stays in its language");
        return;
    }
}

void LocaleChangeRequest::restart() {
    backend::VessClientErrorReportManager::forceGameRefresh();
}

} // namespace vess::ui::settings

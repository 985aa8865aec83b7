/*
 * Carries the id of a tab to listeners of one event type, with the id fixed at construction.
 */
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace r51core::events {

// The host page switched its tab.
class ExternalTabChangeEvent : public platform::EventBase<ExternalTabChangeEvent> {
public:
    static constexpr const char* TYPE = "external_tab_change";
    // These name tabs, whereas TYPE above names the event itself.
    static constexpr const char* GIFT_TAB = "giftTab";
    static constexpr const char* PLAY_TAB = "playTab";
    static constexpr const char* INVITE_TAB = "inviteTab";
    static constexpr const char* GOLD_TAB = "getGoldTab";
    static constexpr const char* HELP_TAB = "helpTab";
    static constexpr const char* MESSAGE_TAB = "messageTab";

    // The id comes first and is not checked against the tab constants, so any string is accepted.
    explicit ExternalTabChangeEvent(std::string id, std::string type = TYPE, bool bubbles = false,
                                    bool cancelable = false)
        : EventBase(std::move(type), bubbles, cancelable), id_(std::move(id)) {}

    [[nodiscard]] const std::string& id() const { return id_; }

private:
    std::string id_;
};

} // namespace r51core::events

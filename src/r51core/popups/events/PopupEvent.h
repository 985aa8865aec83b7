/*
 * Carries a popup and an event type over the global bus, holding the popup by shared pointer so it
 * lives at least as long as the event.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/core/Event.h"

namespace r51core::popups {

class Popup;

// A popup's lifecycle on the global bus; a copy keeps the popup.
class PopupEvent : public platform::EventBase<PopupEvent> {
public:
    static constexpr const char* POPUP_CREATED = "popupEvent_created";
    static constexpr const char* POPUP_ADDED_TO_STAGE = "popupEvent_addedToStage";
    // The same text as PopupManager::ON_SHOW_POPUP, the type the queue sends, so a listener under
    // either name hears it.
    static constexpr const char* POPUP_SHOWN = "on_show_popup";
    static constexpr const char* POPUP_REMOVED = "popupEvent_remove";
    static constexpr const char* POPUP_REMOVED_FROM_STAGE = "popupEvent_removedFromStage";
    // Matches PopupManager::STAGE_FULLY_CLEARED in the same way.
    static constexpr const char* STAGE_CLEARED = "stage fully cleared event";

    explicit PopupEvent(std::string type, std::shared_ptr<Popup> popup = nullptr, bool bubbles = false,
                        bool cancelable = false)
        : EventBase(std::move(type), bubbles, cancelable), popup(std::move(popup)) {}

    std::shared_ptr<Popup> popup;
};

} // namespace r51core::popups

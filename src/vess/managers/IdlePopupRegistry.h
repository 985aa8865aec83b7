#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Singleton.h"

namespace r51core::popups {
class Popup;
}

namespace vess::managers {

// The fixed table of the popups that server data may name as idle popups, by full class name: how
// to make one, and its class-side test, when it has one. A name outside the table names nothing:
// server data never reaches any other class. The popups register here as they are built.
// Wiring of the program: a soft restart keeps it.
class IdlePopupRegistry
    : public platform::Singleton<IdlePopupRegistry, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    struct Entry {
        // The game's popups register themselves from above; the table knows only the framework's base.
        std::function<std::shared_ptr<r51core::popups::Popup>()> make;
        // None: the popup may always be shown.
        std::function<bool()> canShowPopup;
    };

    // Replaces an earlier entry of the name.
    void add(const std::string& fullClassName, Entry entry);
    void remove(const std::string& fullClassName);
    [[nodiscard]] const Entry* find(const std::string& fullClassName) const;
    void reset() { entries_.clear(); }

private:
    std::map<std::string, Entry> entries_;
};

} // namespace vess::managers

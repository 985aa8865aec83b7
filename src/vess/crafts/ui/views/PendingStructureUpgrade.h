#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Singleton.h"

namespace vess::crafts::ui::views {

// A building upgrade asked for from the workshop while another kingdom is shown: it is sent once
// the island view of the building's kingdom is up. It waits through other view modes, but ends
// without sending on a refused switch, on the island view of another kingdom, after `TIMEOUT_MS`
// and at a reset, so a later visit never upgrades with gems remembered from long before.
class PendingStructureUpgrade : public platform::Singleton<PendingStructureUpgrade> {
    friend Singleton;

public:
    using Send = std::function<void()>;
    using ViewModeReader = std::function<std::string()>;

    static constexpr double TIMEOUT_MS = 30000;

    // Replaces any earlier wait. `send` runs at most once.
    void waitForIsland(const std::string& islandKey, Send send);
    // After a switch was asked for: sends when that kingdom's island view is up now; else keeps
    // waiting.
    void checkNow();
    [[nodiscard]] bool isWaiting() const { return static_cast<bool>(send_); }
    [[nodiscard]] const std::string& islandKey() const { return islandKey_; }
    void cancel();
    void reset() { cancel(); }
    // The world HUD's view mode, by which the wait knows the island view is up. The world HUD by
    // default; a test hands in the HUD double its island manager writes to (null: the default).
    void setViewModeReader(ViewModeReader reader) { viewModeReader_ = std::move(reader); }
    [[nodiscard]] std::string viewMode() const;

private:
    PendingStructureUpgrade() = default;
    void onSwitchedView();

    std::string islandKey_;
    Send send_;
    platform::ScopedListener switchedView_;
    platform::MainLoop::TaskId timeout_ = 0;
    ViewModeReader viewModeReader_;
};

} // namespace vess::crafts::ui::views

#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/EventDispatcher.h"
#include "r51core/debug/ILogAppender.h"

namespace platform {
class Stage;
class KeyboardEvent;
} // namespace platform

namespace r51core::debug {

class LogViewer;

// The appender that shows the log viewer: its hot key (the backquote key unless changed) puts the
// viewer on top of the stage or takes it off.
class UIAppender : public ILogAppender {
public:
    static constexpr std::uint32_t DEFAULT_HOT_KEY = 192;

    // `stage` must outlive the appender.
    explicit UIAppender(platform::Stage& stage);
    ~UIAppender() override;

    void addLogMessage(const std::string& level, const std::string& loggerName,
                       const std::string& message) override;

    [[nodiscard]] static std::uint32_t hotKey();
    // Logs the change.
    static void setHotKey(std::uint32_t keyCode);

    [[nodiscard]] const std::shared_ptr<LogViewer>& viewer() const { return viewer_; }
    [[nodiscard]] bool viewerShown() const;

private:
    void onKeyDown(platform::KeyboardEvent& e);

    platform::Stage& stage_;
    std::shared_ptr<LogViewer> viewer_;
    platform::ScopedListener keys_;
};

} // namespace r51core::debug

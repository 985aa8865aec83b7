#include "r51core/debug/LogViewer.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/text/TextField.h"

namespace r51core::debug {

LogViewer::LogViewer()
    : output_(std::make_shared<platform::TextField>()), input_(std::make_shared<platform::TextField>()),
      background_(std::make_shared<platform::Sprite>()) {}

LogViewer::~LogViewer() = default;

void LogViewer::addLogMessage(const std::string&, const std::string&, const std::string&) {}
void LogViewer::setMaxLength(std::uint32_t length) {
    maxLength_ = length;
}
void LogViewer::activate() {
    active_ = true;
}
void LogViewer::deactivate() {
    active_ = false;
}
void LogViewer::clear() {
    markup_.clear();
}
void LogViewer::onInputKeyDown(platform::KeyboardEvent&) {}
std::string LogViewer::escapeHTMLText(const std::string& text) {
    return text;
}
void LogViewer::layout() {}
void LogViewer::runInputLine() {}
void LogViewer::showHistoryLine(std::size_t) {}
void LogViewer::tabComplete(bool) {}
void LogViewer::truncateOutput() {}

} // namespace r51core::debug

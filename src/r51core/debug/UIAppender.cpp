#include "r51core/debug/UIAppender.h"

#include "platform/display/Stage.h"
#include "r51core/debug/LogViewer.h"

namespace r51core::debug {

UIAppender::UIAppender(platform::Stage& stage) : stage_(stage), viewer_(std::make_shared<LogViewer>()) {}
UIAppender::~UIAppender() = default;
void UIAppender::addLogMessage(const std::string& level, const std::string& loggerName,
                               const std::string& message) {
    viewer_->addLogMessage(level, loggerName, message);
}
std::uint32_t UIAppender::hotKey() {
    return DEFAULT_HOT_KEY;
}
void UIAppender::setHotKey(std::uint32_t) {}
bool UIAppender::viewerShown() const {
    return viewer_->parent() != nullptr;
}
void UIAppender::onKeyDown(platform::KeyboardEvent&) {}

} // namespace r51core::debug

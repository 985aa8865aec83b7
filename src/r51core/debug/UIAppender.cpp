#include "r51core/debug/UIAppender.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/LogViewer.h"
#include "r51core/debug/Logger.h"

namespace r51core::debug {

namespace {

std::uint32_t& hotKeyCode() {
    static std::uint32_t code = UIAppender::DEFAULT_HOT_KEY;
    return code;
}

} // namespace

UIAppender::UIAppender(platform::Stage& stage) : stage_(stage) {
    keys_ = stage.addEventListener(platform::KeyboardEvent::KEY_DOWN, [this](platform::Event& e) {
        if (auto* key = dynamic_cast<platform::KeyboardEvent*>(&e)) {
            onKeyDown(*key);
        }
    });
    setHotKey(DEFAULT_HOT_KEY);
    viewer_ = std::make_shared<LogViewer>();
}

UIAppender::~UIAppender() = default;

void UIAppender::addLogMessage(const std::string& level, const std::string& loggerName,
                               const std::string& message) {
    viewer_->addLogMessage(level, loggerName, message);
}

std::uint32_t UIAppender::hotKey() {
    return hotKeyCode();
}

void UIAppender::setHotKey(std::uint32_t keyCode) {
    Logger::print(LogReporter::ofClass<UIAppender>(), "Setting hotKey to: " + std::to_string(keyCode));
    hotKeyCode() = keyCode;
}

bool UIAppender::viewerShown() const {
    return viewer_->parent() != nullptr;
}

void UIAppender::onKeyDown(platform::KeyboardEvent& e) {
    if (e.keyCode != hotKeyCode()) {
        return;
    }
    if (viewerShown()) {
        viewer_->deactivate();
        viewer_->parent()->removeChild(viewer_.get());
    } else {
        stage_.addChild(viewer_);
        viewer_->activate();
    }
}

} // namespace r51core::debug

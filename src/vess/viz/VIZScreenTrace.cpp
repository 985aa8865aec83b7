/*
 * Writes time-stamped lines into a scrolling text area and offers a console command that empties
 * it. `init` creates the text area, so it must run before tracing or clearing.
 */
#include "vess/viz/VIZScreenTrace.h"

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "vess/viz/VIZManager.h"

namespace vess::viz {

void VIZScreenTrace::init() {
    const double scale = viz_.uiScale();
    initComponent(viz_.appWidth(), 200 * scale, "VIZ Screen Trace V2.0");
    textArea_ = addTextArea();
}

void VIZScreenTrace::traceToScreen(const std::vector<std::string>& args) {
    std::string line = VIZManager::getTime() + "> ";
    // Arguments are joined by commas without blanks: "a" and "b" give "a,b".
    for (std::size_t i = 0; i < args.size(); ++i) {
        line += (i == 0 ? "" : ",") + args[i];
    }
    textArea_->appendText(line + "\n");
    // Follows the append so that the maximum already includes the new line.
    textArea_->setScrollV(textArea_->maxScrollV());
}

std::string VIZScreenTrace::clearTrace() {
    textArea_->setText("");
    return "VIZ trace screen cleared";
}

void VIZScreenTrace::registerConsoleCommands() {
    viz_.registerConsoleCommand(
        "clearTrace", [this](const VIZCommandArgs&) -> std::optional<std::string> { return clearTrace(); },
        "Clears VIZ screen traces");
}

// Empty before `init`.
std::string VIZScreenTrace::text() const {
    return textArea_ ? textArea_->text() : "";
}

} // namespace vess::viz

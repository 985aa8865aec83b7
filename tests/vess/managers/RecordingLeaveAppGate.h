#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/NativeDialogFacility.h"
#include "platform/core/ScriptedDialogFacility.h"
#include "platform/core/UrlOpener.h"

namespace vess::test {

// The system dialogs and the browser as a test sees them: the gate's alerts stay open until
// `urls()` confirms each with its first button, and what would open in the browser is listed.
class RecordingLeaveAppGate {
public:
    std::shared_ptr<platform::ScriptedDialogFacility> dialogs =
        std::make_shared<platform::ScriptedDialogFacility>();

    RecordingLeaveAppGate() {
        platform::NativeDialogFacility::install(dialogs);
        platform::UrlOpener::setBackend([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
    }
    ~RecordingLeaveAppGate() {
        platform::NativeDialogFacility::install(nullptr);
        platform::UrlOpener::setBackend(nullptr);
    }
    RecordingLeaveAppGate(const RecordingLeaveAppGate&) = delete;
    RecordingLeaveAppGate& operator=(const RecordingLeaveAppGate&) = delete;

    // What the player confirmed leaving for, every open alert answered "0".
    const std::vector<std::string>& urls() {
        while (dialogs->pressButton("0")) {
        }
        return opened_;
    }
    void clear() {
        (void)urls();
        opened_.clear();
    }

private:
    std::vector<std::string> opened_;
};

} // namespace vess::test

#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vess::quests::managers {

// A quest video playing full screen; it plays from its creation and calls its end callback once.
class VideoInstance {
public:
    virtual ~VideoInstance() = default;

    // Makes a playing video of that name. The quest UI hands its own in; without one no quest
    // video plays.
    using Factory = std::function<std::shared_ptr<VideoInstance>(const std::string& videoName,
                                                                 std::function<void()> onEnd)>;
};

} // namespace vess::quests::managers

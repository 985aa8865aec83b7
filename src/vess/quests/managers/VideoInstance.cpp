#include "vess/quests/managers/VideoInstance.h"

#include <algorithm>
#include <utility>

#include "platform/core/DebugOutput.h"

namespace vess::quests::managers {

namespace {
// The end callback runs at most once, whoever calls it.
VideoInstance::Callback once(VideoInstance::Callback callback) {
    auto slot = std::make_shared<VideoInstance::Callback>(std::move(callback));
    return [slot] {
        if (*slot) {
            auto call = std::move(*slot);
            *slot = nullptr;
            call();
        }
    };
}
} // namespace

bool VideoInstance::isPlayableName(const std::string& videoName) {
    return !videoName.empty() && std::all_of(videoName.begin(), videoName.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

VideoInstance::VideoInstance(std::string videoName, Callback onComplete, Callback onError,
                             const Player& player)
    : videoName_(std::move(videoName)), onError_(std::move(onError)) {
    auto complete = once(std::move(onComplete));
    if (!isPlayableName(videoName_)) {
        platform::trace("VideoInstance: refused the video name \"" + videoName_ +
                        "\" (only letters, digits, '_' and '-'); nothing plays");
        complete();
        return;
    }
    if (!player) {
        platform::trace("VideoInstance: no video player; \"" + videoName_ + "\" not played");
        complete();
        return;
    }
    started_ = true;
    player(videoName_, complete);
}

VideoInstance::Factory VideoInstance::factoryOn(Player player) {
    return [player = std::move(player)](const std::string& videoName, std::function<void()> onEnd) {
        return std::make_shared<VideoInstance>(videoName, std::move(onEnd), nullptr, player);
    };
}

} // namespace vess::quests::managers

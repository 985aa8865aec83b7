/*
 * Decides which file a quest video plays from and hands it to the supplied player as soon as the
 * object is made. The constructor checks the name, then the player, then the device and package,
 * and each way out ends in the same one-shot callback.
 */
#include "vess/quests/managers/VideoInstance.h"

#include <algorithm>
#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/storage/FileStore.h"
#include "r51core/managers/DeviceConfigManager.h"

namespace vess::quests::managers {

namespace {
constexpr const char* CATALOGUE_FOLDER = "$CATALOG$/assets/videos/";

// The end callback runs at most once, whoever calls it.
VideoInstance::Callback once(VideoInstance::Callback callback) {
    // Copies of the returned function share this slot, so a call through one copy uses up the
    // others too.
    auto slot = std::make_shared<VideoInstance::Callback>(std::move(callback));
    return [slot] {
        if (*slot) {
            // The slot is emptied before the call, so a callback that triggers the end again finds
            // nothing to run.
            auto call = std::move(*slot);
            *slot = nullptr;
            call();
        }
    };
}
} // namespace

bool VideoInstance::isPlayableName(const std::string& videoName) {
    // The empty check is needed because all_of is true for no characters; "quest_01" passes, while
    // "../x" fails at its first dot.
    return !videoName.empty() && std::all_of(videoName.begin(), videoName.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

std::string VideoInstance::packagedPath(const std::string& videoName) {
    return "app:/assets/ios/" + videoName + ".mp4";
}

VideoInstance::Choice VideoInstance::choose(const std::string& videoName, bool android, bool gpuVideoAllowed,
                                            bool packaged) {
    // This case wins even over a packaged file: "intro" on such a device gives
    // "$CATALOG$/assets/videos/intro.binary" at 1280 by 720.
    if (android && !gpuVideoAllowed) {
        return {CATALOGUE_FOLDER + videoName + ".binary", 1280, 720, true};
    }
    if (packaged) {
        return {packagedPath(videoName), 720, 540, false};
    }
    return {CATALOGUE_FOLDER + videoName + ".mp4", 720, 540, false};
}

VideoInstance::VideoInstance(std::string videoName, Callback onComplete, Callback onError, Player player)
    : videoName_(std::move(videoName)), onError_(std::move(onError)) {
    auto complete = once(std::move(onComplete));
    if (!isPlayableName(videoName_)) {
        platform::trace("VideoInstance: refused the video name \"" + videoName_ +
                        "\" (only letters, digits, '_' and '-'); nothing plays");
        // Runs inside the constructor, so the callback must not count on its caller already
        // holding this object.
        complete();
        return;
    }
    if (!player.play) {
        platform::trace("VideoInstance: no video player; \"" + videoName_ + "\" not played");
        complete();
        return;
    }
    const bool android = r51core::managers::DeviceConfigManager::instance().deviceIsAndroid();
    // A player that does not answer the question counts as not allowing GPU video.
    const bool gpuVideo = player.gpuVideoAllowed && player.gpuVideoAllowed();
    auto& files = platform::FileStore::instance();
    const bool packaged = files.exists(files.nativePath(packagedPath(videoName_)));
    choice_ = choose(videoName_, android, gpuVideo, packaged);
    // Set before play, which may call back at once.
    started_ = true;
    player.play(choice_, complete);
}

VideoInstance::Factory VideoInstance::factoryOn(Player player) {
    return [player = std::move(player)](const std::string& videoName, std::function<void()> onEnd) {
        // Each video gets its own copy of the player, so one factory can make many.
        return std::make_shared<VideoInstance>(videoName, std::move(onEnd), nullptr, player);
    };
}

} // namespace vess::quests::managers

#pragma once

#include "r51core/assets/loading/bulkloader/loadingtypes/LoadingItem.h"

namespace platform::media {
class Sound;
}

namespace r51core::assets {

// A streaming sound: the content is the sound object, set when the response opens, so it may be
// handed out while bytes still arrive.
class SoundItem : public LoadingItem {
public:
    SoundItem(platform::net::HttpRequest request, std::string type, std::string uid);

    [[nodiscard]] bool isSound() const override { return true; }
    [[nodiscard]] bool isStreamable() const override { return true; }
    void stop() override;
    void cleanListeners() override;
    void destroy() override;

    std::shared_ptr<platform::media::Sound> loader;

protected:
    void startAttempt() override;
};

} // namespace r51core::assets

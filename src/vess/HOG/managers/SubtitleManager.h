#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/VO/SubtitleVO.h"
#include "platform/core/Singleton.h"
#include "vess/managers/StaticDataRequests.h"

namespace vess::HOG::managers {

// The one store of the story videos' subtitle lines, taken from the static data ("SubtitleVO"),
// handed out per video in the order of their start times. The texts are localised texts in the
// group "subtitles"; the store knows their keys only.
//
// The single instance is reached through instance() and made on first use; its constructor is
// private, so making another is a compile error rather than an error at run time.
class SubtitleManager : public platform::Singleton<SubtitleManager> {
    friend Singleton;

public:
    using Line = std::shared_ptr<backend::VO::SubtitleVO>;

    // The lines of the video, sorted by start time (earliest first); empty when it has none or the
    // data has not arrived. The id is compared exactly, letter case included.
    [[nodiscard]] std::vector<Line> getSubtitlesForVideoID(const std::string& videoId) const;
    [[nodiscard]] bool dataReady() const { return dataReady_; }
    // The rows of the static data; a second delivery is ignored.
    void onDataReady(const vess::managers::StaticDataRequests::Records& rows);
    // The built-in table of four videos (32 lines), which the lookup never reads.
    [[nodiscard]] static std::vector<Line> builtInSubtitles();

    // No lines, not ready, the request withdrawn.
    void dispose();
    // Back to the just-made store: disposed, and the data asked for again.
    void reset();

    SubtitleManager(const SubtitleManager&) = delete;
    SubtitleManager& operator=(const SubtitleManager&) = delete;

private:
    // Asks for the data.
    SubtitleManager();
    void requestData();

    std::vector<Line> lines_;
    bool dataReady_ = false;
    bool requested_ = false;
    vess::managers::StaticDataRequests requests_;
};

} // namespace vess::HOG::managers

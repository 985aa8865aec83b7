/*
 * Holds the subtitle lines of the videos and hands them out by video id. The rows are requested on
 * construction and again on reset, and arrive through onDataReady; until then a lookup returns an
 * empty list.
 */
#include "vess/HOG/managers/SubtitleManager.h"

#include <algorithm>

namespace vess::HOG::managers {

SubtitleManager::SubtitleManager() {
    requestData();
}

void SubtitleManager::requestData() {
    requested_ = true;
    requests_.request("SubtitleVO", this, &SubtitleManager::onDataReady);
}

void SubtitleManager::onDataReady(const vess::managers::StaticDataRequests::Records& rows) {
    // The first answer counts, and a later one would add the lines twice. An answer without rows
    // also marks the data ready, with no lines.
    if (dataReady_) {
        return;
    }
    if (rows) {
        for (const auto& row : *rows) {
            if (auto line = std::dynamic_pointer_cast<backend::VO::SubtitleVO>(row)) {
                // Three fields go into a fresh object, so the lines kept here are separate from
                // the delivered records.
                auto copy = std::make_shared<backend::VO::SubtitleVO>();
                copy->i18n_key = line->i18n_key;
                copy->start_time = line->start_time;
                copy->video_id = line->video_id;
                lines_.push_back(std::move(copy));
            }
        }
    }
    dataReady_ = true;
}

std::vector<SubtitleManager::Line> SubtitleManager::getSubtitlesForVideoID(const std::string& videoId) const {
    std::vector<Line> out;
    for (const auto& line : lines_) {
        // A line without a video id matches no video, not even an empty id.
        if (line->video_id && *line->video_id == videoId) {
            out.push_back(line);
        }
    }
    // Rows need not arrive in time order; lines with equal start times keep the order they arrived
    // in.
    std::stable_sort(out.begin(), out.end(),
                     [](const Line& a, const Line& b) { return a->start_time < b->start_time; });
    return out;
}

std::vector<SubtitleManager::Line> SubtitleManager::builtInSubtitles() {
    struct Video {
        const char* id;
        std::vector<double> starts;
    };
    static const std::vector<Video> table = {
        {"k1_qel_mid", {3.5, 5, 9, 12.25, 20.5, 26.5, 36.75, 40.25}},
        {"k1_qel_end", {7, 10, 14, 15.5, 24, 31, 38, 43, 47}},
        {"k2_vro_end", {6, 11, 20, 25, 27, 31}},
        {"k3_mep_end", {5, 6, 11, 16, 25, 32, 37, 45, 58}},
    };
    std::vector<Line> out;
    for (const auto& video : table) {
        for (std::size_t i = 0; i < video.starts.size(); ++i) {
            auto line = std::make_shared<backend::VO::SubtitleVO>();
            // Keys count from 1 and the index from 0: the second start of k1_qel_mid, 5, gets
            // subtitles_k1_qel_mid_2.
            line->i18n_key = "subtitles_" + std::string(video.id) + "_" + std::to_string(i + 1);
            line->start_time = video.starts[i];
            line->video_id = video.id;
            out.push_back(std::move(line));
        }
    }
    return out;
}

void SubtitleManager::reset() {
    // Must come first: with dataReady_ still set, onDataReady would drop the new rows.
    dispose();
    requestData();
}

void SubtitleManager::dispose() {
    requests_.withdraw();
    lines_.clear();
    dataReady_ = false;
    requested_ = false;
}

} // namespace vess::HOG::managers

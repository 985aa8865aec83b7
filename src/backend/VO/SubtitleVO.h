/*
 * Holds where and when a subtitle line starts and the key of its text, not the text itself.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One line of a video's subtitles (static data).
class SubtitleVO : public platform::amf::AmfRecordBase<SubtitleVO> {
public:
    static constexpr std::string_view NAME = "SubtitleVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.SubtitleVO";

    Text i18n_key;
    // Can hold fractions; the record has no matching end time.
    double start_time = 0.0;
    Text video_id;

    [[nodiscard]] static const platform::amf::RecordFields<SubtitleVO>& fields();
};

} // namespace backend::VO

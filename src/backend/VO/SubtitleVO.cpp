/*
 * Ties a subtitle line's text key, start time and video id to their wire names, in a table built
 * once on first use.
 */
#include "backend/VO/SubtitleVO.h"

namespace backend::VO {

const platform::amf::RecordFields<SubtitleVO>& SubtitleVO::fields() {
    static const platform::amf::RecordFields<SubtitleVO> table = [] {
        platform::amf::RecordFields<SubtitleVO> t;
        t.add("i18n_key", &SubtitleVO::i18n_key);
        t.add("start_time", &SubtitleVO::start_time);
        t.add("video_id", &SubtitleVO::video_id);
        return t;
    }();
    return table;
}

} // namespace backend::VO

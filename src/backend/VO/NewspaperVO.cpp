/*
 * Builds the table that ties the banner's five wire names to its text members, once on the first
 * call, and returns the same table by reference afterwards.
 */
#include "backend/VO/NewspaperVO.h"

namespace backend::VO {

const platform::amf::RecordFields<NewspaperVO>& NewspaperVO::fields() {
    static const platform::amf::RecordFields<NewspaperVO> table = [] {
        platform::amf::RecordFields<NewspaperVO> t;
        t.add("category", &NewspaperVO::category);
        t.add("text_title", &NewspaperVO::text_title);
        t.add("action_type", &NewspaperVO::action_type);
        t.add("action_data", &NewspaperVO::action_data);
        t.add("image_url", &NewspaperVO::image_url);
        return t;
    }();
    return table;
}

} // namespace backend::VO

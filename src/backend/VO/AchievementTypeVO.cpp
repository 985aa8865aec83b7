#include "backend/VO/AchievementTypeVO.h"

#include "backend/VO/TextLookup.h"

namespace backend::VO {

const platform::amf::RecordFields<AchievementTypeVO>& AchievementTypeVO::fields() {
    static const platform::amf::RecordFields<AchievementTypeVO> table = [] {
        platform::amf::RecordFields<AchievementTypeVO> t;
        t.add("id", &AchievementTypeVO::id);
        t.add("key", &AchievementTypeVO::key);
        t.add("google_key", &AchievementTypeVO::google_key);
        t.add("threshold", &AchievementTypeVO::threshold);
        t.add("achievement_category", &AchievementTypeVO::achievement_category);
        t.add("category_specific_data", &AchievementTypeVO::category_specific_data);
        t.add("image_url", &AchievementTypeVO::image_url);
        t.add("show_link", &AchievementTypeVO::show_link);
        t.add("order", &AchievementTypeVO::order);
        return t;
    }();
    return table;
}

std::string AchievementTypeVO::title() const {
    return TextLookup::getTitleFromKeyAndGroup(textOf(key), std::string(GROUP));
}

std::string AchievementTypeVO::hint() const {
    return blankToEmpty(TextLookup::getTextByKeyAndGroup(textOf(key) + "_hint", std::string(GROUP)));
}

} // namespace backend::VO

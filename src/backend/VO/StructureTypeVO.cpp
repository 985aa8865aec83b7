/*
 * Maps one building level to its wire fields and derives its upgrade text and image paths. The
 * upgrade text and `imagePath()` go by `key`, but `baseImagePath()` goes by `base_structure`, so
 * levels with the same `base_structure` share that image.
 */
#include "backend/VO/StructureTypeVO.h"

#include "backend/VO/TextLookup.h"

namespace backend::VO {

const platform::amf::RecordFields<StructureTypeVO>& StructureTypeVO::fields() {
    static const platform::amf::RecordFields<StructureTypeVO> table = [] {
        platform::amf::RecordFields<StructureTypeVO> t;
        // The table starts empty, so the inherited fields must be added here as well; without this
        // call it would hold just the members below.
        OutputBaseVO::appendFields(t);
        t.add("key", &StructureTypeVO::key);
        t.add("base_structure", &StructureTypeVO::base_structure);
        t.add("level", &StructureTypeVO::level);
        t.add("image_url", &StructureTypeVO::image_url);
        t.add("building_url", &StructureTypeVO::building_url);
        t.add("upgrade_to", &StructureTypeVO::upgrade_to);
        t.add("upgrade_requirements", &StructureTypeVO::upgrade_requirements);
        t.add("upgrade_rewards", &StructureTypeVO::upgrade_rewards);
        t.add("build_prereq", &StructureTypeVO::build_prereq);
        t.add("build_duration_secs", &StructureTypeVO::build_duration_secs);
        t.add("scaffold_url", &StructureTypeVO::scaffold_url);
        t.add("layer", &StructureTypeVO::layer);
        return t;
    }();
    return table;
}

std::string StructureTypeVO::text_upgrade() const {
    // A key of "mill_2" asks for "mill_2_upgrade" in the group "structure".
    return TextLookup::getTextByKeyAndGroup(textOf(key) + "_upgrade", "structure");
}

std::string StructureTypeVO::baseImagePath() const {
    return assetPath("$CATALOG$/img/location unlock/$UISCALE$/", base_structure, ".jxr", NAME,
                     "baseImagePath");
}

std::string StructureTypeVO::imagePath() const {
    return assetPath("$CATALOG$/img/structures/$UISCALE$/", key, ".jxr", NAME, "imagePath");
}

} // namespace backend::VO

/*
 * Derives a building's texts, sound path, locations and scene materials from its row. Texts and
 * locations are looked up by `key` on each call and nothing is cached here, so results follow what
 * the look-ups hold at that moment.
 */
#include "backend/VO/StructureBaseTypeVO.h"

#include "backend/VO/LocationLookup.h"
#include "backend/VO/TextLookup.h"

namespace backend::VO {

const platform::amf::RecordFields<StructureBaseTypeVO>& StructureBaseTypeVO::fields() {
    static const platform::amf::RecordFields<StructureBaseTypeVO> table = [] {
        platform::amf::RecordFields<StructureBaseTypeVO> t;
        t.add("key", &StructureBaseTypeVO::key);
        t.add("type", &StructureBaseTypeVO::type);
        t.add("island_key", &StructureBaseTypeVO::island_key);
        t.add("order", &StructureBaseTypeVO::order);
        t.add("audio_name", &StructureBaseTypeVO::audio_name);
        return t;
    }();
    return table;
}

std::string StructureBaseTypeVO::text_title_s() const {
    // A key of "mill" asks for "mill_title" in the group "structure".
    return TextLookup::getTitleFromKeyAndGroup(textOf(key), std::string(GROUP));
}

std::string StructureBaseTypeVO::text_description() const {
    return TextLookup::getDescriptionFromKeyAndGroup(textOf(key), std::string(GROUP));
}

std::string StructureBaseTypeVO::audio_url() const {
    // A building without a sound returns here, before `assetPath` checks the name.
    if (isNullOrEmpty(audio_name)) {
        return {};
    }
    return assetPath("$CATALOG$/sounds/SFX/", audio_name, "", NAME, "audio_url");
}

const std::vector<std::shared_ptr<LocationVO>>* StructureBaseTypeVO::getLocations() const {
    return LocationLookup::getLocationVOFromBuildings(textOf(key));
}

MaterialTypeVO::MaterialList StructureBaseTypeVO::getRequiredSceneMaterials(
    const SceneVO::SceneFilter& sceneFilterMethod,
    const std::vector<SceneVO::SceneFilter>& additionalSceneFilterMethods) const {
    MaterialTypeVO::MaterialList out;
    // A null list means no locations and leaves the result empty; null entries within the list are
    // skipped below.
    if (const auto* locations = getLocations()) {
        for (const auto& location : *locations) {
            if (location) {
                for (auto& m : location->getSceneMaterials(sceneFilterMethod, additionalSceneFilterMethods)) {
                    // Appends in location order without removing duplicates: lists of 2 and 3
                    // materials give 5 entries, even if one material is in both.
                    out.push_back(std::move(m));
                }
            }
        }
    }
    return out;
}

} // namespace backend::VO

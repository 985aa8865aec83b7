/*
 * Filters the scenes of a location, collects the materials they require, and finds the building
 * the location belongs to. Scene queries run over the scenes list already attached to the record,
 * while building queries go to the kingdom scenes seam with base_structure_key. Nothing is cached,
 * so each call reflects the current state.
 */
#include "backend/VO/LocationVO.h"

#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/seams/IKingdomScenes.h"
#include "backend/seams/SeamRegistry.h"

namespace backend::VO {

const platform::amf::RecordFields<LocationVO>& LocationVO::fields() {
    static const platform::amf::RecordFields<LocationVO> table = [] {
        platform::amf::RecordFields<LocationVO> t;
        t.add("name", &LocationVO::name);
        t.add("base_structure_key", &LocationVO::base_structure_key);
        t.add("text_tile", &LocationVO::text_tile);
        t.add("energy_cost", &LocationVO::energy_cost);
        t.add("text_title", &LocationVO::text_title);
        return t;
    }();
    return table;
}

namespace {
SceneVO::SceneList keep(const SceneVO::SceneList& in, const SceneVO::SceneFilter& filter) {
    // An empty filter means no restriction, and it must be caught here because it cannot be
    // called.
    if (!filter) {
        return in;
    }
    SceneVO::SceneList out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        // The filter gets the scene, its index and the list being filtered. In a chain these refer
        // to the previous result: if the first filter drops A from A, B, C, the next one sees B at
        // index 0.
        if (filter(in[i], i, in)) {
            out.push_back(in[i]);
        }
    }
    return out;
}
} // namespace

SceneVO::SceneList
LocationVO::getFilteredScenes(const SceneVO::SceneFilter& filterMethod,
                              const std::vector<SceneVO::SceneFilter>& sceneFilterMethods) const {
    SceneVO::SceneList out = keep(scenes, filterMethod);
    for (const auto& f : sceneFilterMethods) {
        // Each filter narrows what the earlier ones left, so order matters to filters that look at
        // the index or the list. An empty filter in the middle changes nothing.
        out = keep(out, f);
    }
    return out;
}

MaterialTypeVO::MaterialList
LocationVO::getSceneMaterials(const SceneVO::SceneFilter& filterMethod,
                              const std::vector<SceneVO::SceneFilter>& additionalSceneFilterMethods) const {
    MaterialTypeVO::MaterialList out;
    for (const auto& scene : getFilteredScenes(filterMethod, additionalSceneFilterMethods)) {
        // A material needed by two scenes is added twice, so the result can be shorter than the
        // scene list and still hold duplicates; its positions do not match scene indexes.
        if (scene && scene->crafting_material_requirement) {
            out.push_back(scene->crafting_material_requirement);
        }
    }
    return out;
}

// The seam is asked at the moment of the call, so IKingdomScenes has to be registered before this
// and the two methods below are used.
std::shared_ptr<StructureBaseTypeVO> LocationVO::getStructureBase() const {
    return seams::SeamRegistry::instance().get<seams::IKingdomScenes>().getStructureBaseTypeByKey(
        textOf(base_structure_key));
}

std::shared_ptr<StructureTypeVO> LocationVO::getStructureType() const {
    return seams::SeamRegistry::instance().get<seams::IKingdomScenes>().getStructureTypeByBaseKey(
        textOf(base_structure_key));
}

std::shared_ptr<seams::IStructureEntity> LocationVO::getStructureEntity() const {
    return seams::SeamRegistry::instance().get<seams::IKingdomScenes>().getStructureEntityByBaseKey(
        textOf(base_structure_key));
}

} // namespace backend::VO

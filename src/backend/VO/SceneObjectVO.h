#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One hidden object of one scene (static data).
class SceneObjectVO : public platform::amf::AmfRecordBase<SceneObjectVO> {
public:
    static constexpr std::string_view NAME = "SceneObjectVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.SceneObjectVO";
    static constexpr std::string_view GROUP = "scene_objects";

    Text name;
    Text scene;
    Text difficulty;
    Text kind;
    Text duplicate;

    // The art symbol: `name` up to its first "_", or the whole name.
    [[nodiscard]] std::string symbolName() const {
        const std::string& n = textOf(name);
        return n.substr(0, n.find('_'));
    }
    [[nodiscard]] std::string title() const;
    [[nodiscard]] std::string hard_title() const;

    [[nodiscard]] static const platform::amf::RecordFields<SceneObjectVO>& fields();
};

} // namespace backend::VO

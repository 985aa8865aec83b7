#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// One viral template row: its key leads to four localised texts in group "viral_type", looked up
// on each read.
class ViralTemplateVO : public platform::amf::AmfRecordBase<ViralTemplateVO> {
public:
    static constexpr std::string_view NAME = "ViralTemplateVO";
    static constexpr std::string_view ALIAS = "";
    static constexpr std::string_view GROUP = "viral_type";

    Text key;
    Text kind;
    Text required_params;
    Text track_code;
    Text image_url;
    Text target;

    [[nodiscard]] std::string titleTemplate() const;
    [[nodiscard]] std::string messageTemplate() const;
    [[nodiscard]] std::string descriptionTemplate() const;
    [[nodiscard]] std::string actionTemplate() const;

    [[nodiscard]] static const platform::amf::RecordFields<ViralTemplateVO>& fields();
    // The wire fields of this record, for the tables of the records that extend it.
    template <class T> static void appendFields(platform::amf::RecordFields<T>& table) {
        table.add("key", &ViralTemplateVO::key);
        table.add("kind", &ViralTemplateVO::kind);
        table.add("required_params", &ViralTemplateVO::required_params);
        table.add("track_code", &ViralTemplateVO::track_code);
        table.add("image_url", &ViralTemplateVO::image_url);
        table.add("target", &ViralTemplateVO::target);
    }
};

} // namespace backend::VO

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueObject.h"
#include "backend/VO/ValueText.h"

namespace backend::VO {

// One banner of the newspaper (static data).
class NewspaperVO : public ValueObject<NewspaperVO> {
public:
    static constexpr std::string_view NAME = "NewspaperVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.NewspaperVO";

    Text category;
    Text text_title;
    Text action_type;
    Text action_data;
    Text image_url;

    [[nodiscard]] static const FieldTable<NewspaperVO>& fields();
};

} // namespace backend::VO

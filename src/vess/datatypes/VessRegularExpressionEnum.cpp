#include "vess/datatypes/VessRegularExpressionEnum.h"

namespace vess::datatypes {

const std::regex& VessRegularExpressionEnum::AT_AT_REG_EXP() {
    static const std::regex re(R"(@@\w+@\w+@@)");
    return re;
}

const std::regex& VessRegularExpressionEnum::AT_REG_EXP() {
    static const std::regex re("@@");
    return re;
}

const std::regex& VessRegularExpressionEnum::ABTEST_REG_EXP() {
    static const std::regex re("@ab_tests=([\\w\\n]+)@");
    return re;
}

const std::regex& VessRegularExpressionEnum::NUM_MUL_REG_EXP() {
    static const std::regex re(R"(\d([*\d.])+)");
    return re;
}

} // namespace vess::datatypes

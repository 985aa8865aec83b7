#pragma once

#include <functional>
#include <string>

namespace r51core::backend::VO {

// One registration of a payload mutator or data handler: the key it serves and its function.
template <class Callback> struct CommonDataHandlerDef {
    std::string dataType;
    Callback callback;
};

} // namespace r51core::backend::VO

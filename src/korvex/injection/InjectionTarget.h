#pragma once

#include <string>

namespace korvex::injection {

// One injection point: the field, its declared type and its name scope (empty when public).
struct InjectionTarget {
    std::string property;
    std::string definition;
    std::string uri;
};

// One post-injection method.
struct PostInjectionTarget {
    std::string method;
};

} // namespace korvex::injection

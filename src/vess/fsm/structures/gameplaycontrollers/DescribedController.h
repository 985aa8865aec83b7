#pragma once

#include "korvex/injection/ClassDescriptor.h"
#include "korvex/injection/TypeDescription.h"

namespace vess::fsm::gameplaycontrollers {

// Stands between a controller and the class it extends, so that the dynamic type's description
// is answered in one place: Self::describeStatic(), built in Self's own source file. Most hub
// controllers add no member of their own to the description; they build it with
// describeExtendingBase().
template <class Self, class Base> class DescribedController : public Base {
public:
    using Base::Base;

    [[nodiscard]] const korvex::injection::TypeDescription& korvexDescription() const override {
        return Self::describeStatic();
    }

protected:
    // Self's description with exactly its base's members.
    [[nodiscard]] static const korvex::injection::TypeDescription&
    describeExtendingBase(const char* qualifiedName) {
        return korvex::injection::describe<Self>(qualifiedName, [](auto& d) { d.template extends<Base>(); });
    }
};

} // namespace vess::fsm::gameplaycontrollers

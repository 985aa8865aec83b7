#pragma once

#include "r51core/social/BaseViralsCMS.h"

namespace vess::managers {

// The game's viral templates: the static data's "VessViralTemplateVO" rows, taken at once when the
// static data is loaded, else when it arrives.
class VessViralCMS : public r51core::social::BaseViralsCMS {
public:
    static constexpr const char* TEMPLATE_TYPE = "VessViralTemplateVO";

    VessViralCMS();

protected:
    void loadViralVOs() override;
    [[nodiscard]] std::uint32_t activeServerType() const override;
};

} // namespace vess::managers

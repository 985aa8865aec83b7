#pragma once

#include <cstdint>

#include "r51core/social/BaseViralsCMS.h"

namespace vess::managers {

// The game's viral templates: the static data's "VessViralTemplateVO" rows, taken at once when the
// static data is loaded, else when it arrives.
class VessViralCMS : public r51core::social::BaseViralsCMS {
public:
    static constexpr const char* TEMPLATE_TYPE = "VessViralTemplateVO";

    VessViralCMS();
    ~VessViralCMS() override;

protected:
    void loadViralVOs() override;
    // Each row under its key, a later row of a key replacing an earlier one.
    void
    onViralVOsLoaded(const std::vector<std::shared_ptr<const backend::VO::ViralTemplateVO>>& rows) override;
    [[nodiscard]] std::uint32_t activeServerType() const override;

private:
    std::uint64_t waiting_ = 0;
};

} // namespace vess::managers

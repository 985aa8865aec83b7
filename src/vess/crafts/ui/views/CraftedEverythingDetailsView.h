#pragma once

#include <memory>
#include <string>

#include "vess/crafts/ui/CraftBaseView.h"

namespace platform {
class Sprite;
}

namespace vess::crafts::ui::views {

// The page shown instead of a kingdom's recipe page when nothing is left to craft there: the
// completion stamp with its two texts, centred. No buttons, no calls.
class CraftedEverythingDetailsView : public CraftBaseView {
public:
    static constexpr const char* COMPLETED_KEY = "CRAFTED_EVERYTHING_COMPLETED";
    static constexpr const char* DESCRIPTION_KEY = "CRAFTED_EVERYTHING_DESCRIPTION";

    explicit CraftedEverythingDetailsView(ConstructionKey key) : CraftBaseView(key) {}

    [[nodiscard]] std::string getTitle() const override { return {}; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& stamp() const { return craftEverythingStamp_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    std::shared_ptr<platform::Sprite> craftEverythingStamp_;
};

} // namespace vess::crafts::ui::views

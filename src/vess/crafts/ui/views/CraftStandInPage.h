#pragma once

#include <memory>
#include <string>

#include "vess/crafts/ui/CraftBaseView.h"

namespace platform {
class TextField;
}

namespace vess::crafts::ui::views {

// The page of a workshop request whose page nobody registered (the workshop's own tests register
// only the pages they need; the game root registers all): it names the request (page kind, type
// and the record's key), so that such a road still ends on a page that says where it led.
class CraftStandInPage : public CraftBaseView {
public:
    explicit CraftStandInPage(ConstructionKey key);

    // "<page kind> <type> <record key>", the empty parts left out.
    [[nodiscard]] const std::string& requestText() const { return requestText_; }
    [[nodiscard]] const std::shared_ptr<platform::TextField>& label() const { return label_; }

protected:
    void refresh() override;
    void updateLayout() override;

private:
    std::string requestText_;
    std::shared_ptr<platform::TextField> label_;
};

} // namespace vess::crafts::ui::views

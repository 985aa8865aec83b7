#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/amf/Value.h"
#include "platform/display/Point.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "r51core/ui/base/tooltips/BaseTooltip.h"

namespace vess::ui {

// A text tooltip on the game's tooltip art: the body stretched behind a one-line title, and the
// arrow. A placement asked for before the art is in is kept (the latest one) and applied once it
// is. Art that lacks either part is an asset failure of the component.
class VessTooltip : public r51core::ui::BaseTooltip {
public:
    static constexpr const char* QUALIFIED_NAME = "com.tovrin.vess.ui.tooltip::VessTooltip";

    VessTooltip(ConstructionKey key, platform::amf::Value textFieldParams = platform::amf::Value::null());

    void populate(const std::string& text);
    void position(platform::Point& point, const std::string& arrowPos, double arrowOffset = 0,
                  const platform::DisplayObject* expectedParent = nullptr) override;
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& title() const { return title_; }

protected:
    void addAssetsRequired() override;
    void assetDownloadFailed(platform::Event* event) override;
    void init() override;
    void render() override;
    void adjustWidthHeight() override;

private:
    void draw();

    struct PendingPosition {
        platform::Point point;
        std::string arrowPos;
        double arrowOffset;
        const platform::DisplayObject* expectedParent;
    };

    platform::amf::Value textParams_;
    std::string text_;
    std::shared_ptr<r51core::ui::CustomTextField> title_;
    std::optional<PendingPosition> pending_;
    bool artFailed_ = false;
};

} // namespace vess::ui

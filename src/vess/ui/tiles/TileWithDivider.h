#pragma once

#include <memory>
#include <optional>

#include "vess/ui/tiles/UITile.h"

namespace vess::ui {

// A tile with the social file's horizontal rule under its content, which a list can hide on its
// last row.
class TileWithDivider : public UITile {
public:
    explicit TileWithDivider(ConstructionKey key);

    void showDivider(bool show);
    void setDividerWidth(double newWidth);
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& divider() const { return divider_; }
    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;

private:
    void applyDivider();

    std::shared_ptr<platform::Sprite> divider_;
    // Unset: the divider keeps its authored width.
    std::optional<double> dividerWidth_;
    bool showDivider_ = true;
};

} // namespace vess::ui

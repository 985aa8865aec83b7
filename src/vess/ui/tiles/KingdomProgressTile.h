#pragma once

#include <memory>
#include <optional>

#include "vess/datatypes/KingdomProgressData.h"
#include "vess/ui/tiles/UITile.h"

namespace platform {
class Bitmap;
class DisplayObject;
class MovieClip;
} // namespace platform

namespace vess::ui {

class ProgressBarScaleComponent;

// One kingdom on the hub house page ("KingdomTile"): its name, picture, overall bar and the quest,
// mastery, upgrade and character figures; a locked kingdom lies under the half-transparent lock once
// its picture has loaded or failed.
class KingdomProgressTile : public UITile {
public:
    static constexpr double LOCK_ALPHA = 0.5;

    explicit KingdomProgressTile(ConstructionKey key);

    using UITile::render;
    // The base's, with the record kept.
    void render(const datatypes::KingdomProgressData& data);

    [[nodiscard]] const std::optional<datatypes::KingdomProgressData>& record() const { return record_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& art() const { return art_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& lockOverlay() const { return lockOverlay_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& lockIcon() const { return lockIcon_; }
    [[nodiscard]] const std::shared_ptr<ProgressBarScaleComponent>& progressBar() const { return bar_; }
    // Whether the picture's load has ended, either way.
    [[nodiscard]] bool pictureSettled() const { return settled_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;

private:
    void onPictureSettled();

    std::optional<datatypes::KingdomProgressData> record_;
    std::shared_ptr<platform::MovieClip> art_;
    std::shared_ptr<platform::DisplayObject> lockOverlay_;
    std::shared_ptr<platform::DisplayObject> lockIcon_;
    std::shared_ptr<ProgressBarScaleComponent> bar_;
    std::shared_ptr<platform::Bitmap> picture_;
    bool settled_ = false;
};

} // namespace vess::ui

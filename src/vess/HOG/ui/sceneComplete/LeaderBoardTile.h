#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vess/ui/tiles/UITile.h"

namespace platform {
class Bitmap;
class Sprite;
} // namespace platform

namespace vess::HOG::ui::sceneComplete {

// One row of the scene-complete board: the rank's badge (gold 1, silver 2, bronze 3) or number,
// the name, the photo and the score as plain digits, on one of two backgrounds by the rank's
// parity. Data: {"userVO": {"name", "picture"}, "score", "count"}; without "userVO" it stays empty.
class LeaderBoardTile : public vess::ui::UITile {
public:
    explicit LeaderBoardTile(ConstructionKey key);

    [[nodiscard]] int rank() const { return rank_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& background() const { return background_; }
    // The badge shown, or null for a rank from 4 on.
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& badge() const { return badge_; }
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& photo() const { return photo_; }
    [[nodiscard]] bool photoFailed() const { return photoFailed_; }
    [[nodiscard]] std::string nameText() const;
    [[nodiscard]] std::string scoreText() const;
    [[nodiscard]] std::string rankText() const;
    // True for the odd ranks' background ("highScoreTile"), false for the even ranks'.
    [[nodiscard]] bool oddBackground() const { return oddBackground_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void createUI() override;

private:
    int rank_ = 0;
    std::uint32_t score_ = 0;
    bool oddBackground_ = true;
    std::shared_ptr<platform::Sprite> background_;
    std::shared_ptr<platform::Sprite> badge_;
    std::shared_ptr<platform::Bitmap> photo_;
    bool photoFailed_ = false;
    std::shared_ptr<void> photoLoad_;
};

} // namespace vess::HOG::ui::sceneComplete

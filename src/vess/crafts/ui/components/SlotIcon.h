#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"

namespace platform {
class Bitmap;
class DisplayObjectContainer;
class MovieClip;
} // namespace platform

namespace vess::crafts::ui::components {

// One icon of the workshop's slots sign: the slot clip of one display index, moved to the frame of
// that slot's state ("locked" for a slot the player does not own, then "inactive", "inProgress",
// "complete"), with the picture of what the slot makes while it is not idle. It checks its slot on
// every slot announcement and countdown tick of the global bus, for any slot, and acts only when
// the state changed: a picture loads only into an empty icon, so a craft that finishes keeps the
// picture it had, and an idle or lost slot clears it.
class SlotIcon {
public:
    static constexpr const char* LOCKED_FRAME = "locked";
    static constexpr const char* INACTIVE_FRAME = "inactive";
    static constexpr const char* IN_PROGRESS_FRAME = "inProgress";
    static constexpr const char* COMPLETE_FRAME = "complete";
    static constexpr const char* IMAGE_HOLDER = "imageHolder_mc";
    // The picture, fitted whole into the holder, is shown this much larger, centred on it.
    static constexpr double PICTURE_SCALE = 1.5;

    // `clip` belongs to the sign's art, which holds it as long as the sign lives.
    SlotIcon(std::shared_ptr<platform::MovieClip> clip, int displayIndex);
    ~SlotIcon();
    SlotIcon(const SlotIcon&) = delete;
    SlotIcon& operator=(const SlotIcon&) = delete;

    // The slot's state now: its `crafting_state`, -1 when the player owns no slot at the index.
    [[nodiscard]] std::int32_t slotState() const;
    // Shows the slot's state when it is not the one shown.
    void checkStatus();

    [[nodiscard]] int displayIndex() const { return displayIndex_; }
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& clip() const { return clip_; }
    [[nodiscard]] const std::shared_ptr<platform::DisplayObjectContainer>& holder() const { return holder_; }
    // The last state shown; none before the first check.
    [[nodiscard]] std::optional<std::int32_t> shownState() const { return shownState_; }
    // The frame the clip stands on.
    [[nodiscard]] std::string frame() const;
    // The picture asked for or shown; null when the icon has none.
    [[nodiscard]] const std::shared_ptr<platform::Bitmap>& picture() const { return picture_; }

    // Stops listening and drops the picture; the clip stays with the art.
    void dispose();

private:
    void showState(std::int32_t state);
    void loadPicture();
    void clearPicture();
    void onPictureArrived(const std::shared_ptr<platform::Bitmap>& bitmap);

    std::shared_ptr<platform::MovieClip> clip_;
    std::shared_ptr<platform::DisplayObjectContainer> holder_;
    int displayIndex_;
    std::shared_ptr<platform::Bitmap> picture_;
    std::optional<std::int32_t> shownState_;
    // Ends with the icon (or its disposal), which tells a late picture load to do nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    platform::ScopedListener timeUpdate_;
    platform::ScopedListener slotUpdate_;
};

} // namespace vess::crafts::ui::components

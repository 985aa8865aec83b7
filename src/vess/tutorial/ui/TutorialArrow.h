#pragma once

#include <memory>

#include "vess/ui/base/UIComponentSprite.h"

namespace platform {
class MovieClip;
}

namespace vess::tutorial::ui {

// The tutorial's animated pointing arrow: the catalogue clip "CTAArrow", whose point is at its
// origin and whose body runs along +x, so with rotation 0 it lies right of its position and points
// left at it (rotations in degrees, clockwise on screen). It plays while on the stage.
//
// Its art may fail to arrive: then it stays empty, says so through `failed()` and
// "arrow_failed_event", and opens no refresh popup, since whoever placed it can do without it.
class TutorialArrow : public vess::ui::UIComponentSprite {
public:
    static constexpr const char* ARROW_DOWNLOADED_EVENT = "arrow_downloaded_event";
    static constexpr const char* ARROW_FAILED_EVENT = "arrow_failed_event";

    explicit TutorialArrow(ConstructionKey key);
    ~TutorialArrow() override;

    [[nodiscard]] static std::shared_ptr<TutorialArrow> make() { return create<TutorialArrow>(); }

    void play();
    void stop();
    [[nodiscard]] const std::shared_ptr<platform::MovieClip>& clip() const { return _arrow; }
    [[nodiscard]] bool failed() const { return failed_; }
    [[nodiscard]] bool playing() const { return playing_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void onAssetsArrived() override;
    void assetDownloadingFailed(platform::Event& evt) override;
    void onStage() override { play(); }
    void onStageLost() override { stop(); }

    std::shared_ptr<platform::MovieClip> _arrow;

private:
    bool failed_ = false;
    bool playing_ = false;
    platform::ScopedListener playWhenDownloaded_;
};

} // namespace vess::tutorial::ui

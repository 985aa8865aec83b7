#pragma once

#include "vess/device/IBackKeyContext.h"

namespace vess::ui::popups {

// The back key's answers about the topmost popup: a popup showing a page holder walks back its
// page history, any other game popup closes when it allows it. The loading overlay's, the tutorial's
// and the scene's answers come from `others`, which must outlive this.
class PopupBackKeyContext : public device::IBackKeyContext {
public:
    explicit PopupBackKeyContext(device::IBackKeyContext& others) : others_(others) {}

    [[nodiscard]] bool isLoadingOverlayHidden() const override { return others_.isLoadingOverlayHidden(); }
    [[nodiscard]] bool isTutorialPlaying() const override { return others_.isTutorialPlaying(); }
    [[nodiscard]] bool isFirstTutorialPlayed() const override { return others_.isFirstTutorialPlayed(); }
    [[nodiscard]] device::StagedPopupKind kindOf(const PopupPtr& popup) const override;
    [[nodiscard]] bool pagedPopupHasView(const PopupPtr& popup) const override;
    [[nodiscard]] int pagedPopupHistoryLength(const PopupPtr& popup) const override;
    void showLastView(const PopupPtr& popup) override;
    [[nodiscard]] bool closableByBackKey(const PopupPtr& popup) const override;
    [[nodiscard]] bool checkSceneRunning() const override { return others_.checkSceneRunning(); }
    void resumeSceneAndroid() override { others_.resumeSceneAndroid(); }
    bool exitSceneAndroid() override { return others_.exitSceneAndroid(); }

private:
    device::IBackKeyContext& others_;
};

} // namespace vess::ui::popups

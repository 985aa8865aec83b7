#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Rectangle.h"
#include "vess/ui/popups/views/base/PopupViewBase.h"

namespace platform {
class DisplayObject;
class Sprite;
} // namespace platform

namespace vess::ui {
class GenericLabelButton;
class RowContainer;
} // namespace vess::ui

namespace vess::ui::popups {

// The alert's view, built from "GenericPopup1": title, message (beside an optional picture), a row
// of green buttons sharing the panel's width in n + 1 equal gaps, and the template's close button.
// "background", "title_text" and "body_text" are required: art without them ends in the blocking
// refresh popup. The rest are optional and skipped with a log line.
class AlertView : public PopupViewBase {
public:
    using ClickFunction = std::function<void(int index)>;

    AlertView(ConstructionKey key, std::optional<std::string> title, std::optional<std::string> message,
              std::vector<std::string> buttonLabels, std::string iconURL, ClickFunction onButtonClickedCB,
              bool allowCloseButton);

    [[nodiscard]] const std::vector<std::shared_ptr<GenericLabelButton>>& buttons() const { return buttons_; }
    [[nodiscard]] const std::shared_ptr<RowContainer>& buttonRow() const { return buttonRow_; }
    [[nodiscard]] const std::shared_ptr<r51core::ui::CustomTextField>& bodyTf() const { return bodyTf_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& templateSprite() const { return template_; }
    // The horizontal distance between the picture area and the message in the art.
    [[nodiscard]] double authoredGap() const { return gap_; }
    // A click reported by a button: its place in the row, -1 when it is not in the row.
    void reportClick(const GenericLabelButton* button);

    void dispose() override;

protected:
    void addAssetsRequired() override;
    // Through the popup holding the view, so that the refresh alert never asks for itself.
    void assetDownloadingFailed(platform::Event& evt) override;
    void onAssetsArrived() override;
    void updateLayout() override;
    virtual void loadImage();
    virtual void onImageLoaded();
    virtual void onImageError();
    void alignTextToFull();
    void alignTextToPartial();
    void alignTextVertically();

private:
    // A named child of the art, logged when an optional one is missing.
    std::shared_ptr<platform::DisplayObject> optionalPart(const char* name) const;
    void artFailed();
    void centreRowOnBand();

    std::optional<std::string> message_;
    std::vector<std::string> buttonLabels_;
    std::string iconURL_;
    ClickFunction onButtonClickedCB_;
    bool allowCloseButton_;

    std::shared_ptr<platform::Sprite> template_;
    std::shared_ptr<platform::DisplayObject> background_;
    std::shared_ptr<platform::DisplayObject> imageHolder_;
    std::shared_ptr<platform::DisplayObject> buttonBand_;
    // The picture area as the art has it, before a picture goes in.
    platform::Rectangle holderBox_;
    std::shared_ptr<r51core::ui::CustomTextField> bodyTf_;
    std::shared_ptr<RowContainer> buttonRow_;
    std::vector<std::shared_ptr<GenericLabelButton>> buttons_;
    double gap_ = 0;
};

} // namespace vess::ui::popups

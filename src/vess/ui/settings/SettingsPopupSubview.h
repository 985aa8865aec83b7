#pragma once

#include <functional>
#include <memory>

#include "vess/ui/layout/LayoutContainer.h"

namespace vess::ui::settings {

class FaceBookToggle;
class SettingsLabelButton;
class ToggleIconComponent;

// The settings page's column: one row of two columns, the switches on the left (music and sound,
// then Facebook and the platform's own network) and the language, support and credits buttons on
// the right. It waits for every switch and button.
class SettingsPopupSubview : public ColumnContainer {
public:
    struct Links {
        std::function<void()> language;
        std::function<void()> support;
        std::function<void()> credits;
    };

    SettingsPopupSubview(ConstructionKey key, Links links);

    [[nodiscard]] const std::shared_ptr<FaceBookToggle>& FBButton() const { return facebook_; }
    [[nodiscard]] const std::shared_ptr<ToggleIconComponent>& musicToggle() const { return music_; }
    [[nodiscard]] const std::shared_ptr<ToggleIconComponent>& soundToggle() const { return sound_; }
    // Game Center on iOS, Google Plus on Android, none elsewhere.
    [[nodiscard]] const std::shared_ptr<ToggleIconComponent>& platformToggle() const {
        return platformNetwork_;
    }
    [[nodiscard]] const std::shared_ptr<SettingsLabelButton>& languageButton() const { return language_; }
    [[nodiscard]] const std::shared_ptr<SettingsLabelButton>& supportButton() const { return support_; }
    [[nodiscard]] const std::shared_ptr<SettingsLabelButton>& creditsButton() const { return credits_; }
    [[nodiscard]] const std::shared_ptr<ColumnContainer>& leftColumn() const { return left_; }
    [[nodiscard]] const std::shared_ptr<ColumnContainer>& rightColumn() const { return right_; }
    [[nodiscard]] const std::shared_ptr<RowContainer>& row() const { return row_; }

    void dispose() override;

protected:
    void addAssetsRequired() override;
    void updateLayout() override;

private:
    Links links_;
    std::shared_ptr<RowContainer> row_;
    std::shared_ptr<ColumnContainer> left_;
    std::shared_ptr<ColumnContainer> right_;
    std::shared_ptr<ToggleIconComponent> music_;
    std::shared_ptr<ToggleIconComponent> sound_;
    std::shared_ptr<FaceBookToggle> facebook_;
    std::shared_ptr<ToggleIconComponent> platformNetwork_;
    std::shared_ptr<SettingsLabelButton> language_;
    std::shared_ptr<SettingsLabelButton> support_;
    std::shared_ptr<SettingsLabelButton> credits_;
};

} // namespace vess::ui::settings

#pragma once

#include <memory>
#include <string>

#include "vess/ui/popups/views/base/PopupSubview.h"

namespace vess::ui {
class ColumnScrollContainer;
}

namespace vess::ui::settings {

class CreditsParser;

// The about block and the game's credits from the credits file, as one vertically scrolling list
// of category titles and centred lines. Each visit loads the file again.
class GameCreditsView : public popups::PopupSubview {
public:
    static constexpr double TEXT_SIZE = 25;

    explicit GameCreditsView(ConstructionKey key);

    [[nodiscard]] std::string getTitle() const override;
    [[nodiscard]] const std::shared_ptr<ColumnScrollContainer>& scrollList() const { return list_; }
    [[nodiscard]] const std::shared_ptr<CreditsParser>& parser() const { return parser_; }

    // The lines of the about block, without the file's entries.
    [[nodiscard]] static std::string aboutLines();

    void dispose() override;

protected:
    void onAssetsArrived() override;
    void updateLayout() override;

private:
    void startParser();
    void fillList();
    void onLoadFailed(const std::string& message);
    void addText(const std::string& text);

    std::shared_ptr<ColumnScrollContainer> list_;
    std::shared_ptr<CreditsParser> parser_;
};

} // namespace vess::ui::settings

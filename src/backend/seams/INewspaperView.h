#pragma once

namespace backend::seams {

// The daily newspaper page.
class INewspaperView {
public:
    virtual ~INewspaperView() = default;
    // Opens the page in the full-screen page holder.
    virtual void show() = 0;
    // Asks the open page to refresh its next daily-reward tile.
    virtual void updateNextRewardTile() = 0;
};

} // namespace backend::seams

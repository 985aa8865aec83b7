#pragma once

namespace backend::seams {

// The hidden-object scenes' loading popup, as a map screen that the player returns to sees it.
class IHogLoaderPopups {
public:
    virtual ~IHogLoaderPopups() = default;
    // Closes every shown popup of type HOGLoaderPopup and drops every queued one.
    virtual void killHOGLoaderPopups() = 0;
};

} // namespace backend::seams

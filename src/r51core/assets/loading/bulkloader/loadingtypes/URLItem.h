#pragma once

#include "r51core/assets/loading/bulkloader/loadingtypes/LoadingItem.h"

namespace r51core::assets {

// Text: the content is the response text.
class URLItem : public LoadingItem {
public:
    using LoadingItem::LoadingItem;
    [[nodiscard]] bool isText() const override { return true; }
    void stop() override;
    void destroy() override;

protected:
    void startAttempt() override;
};

} // namespace r51core::assets

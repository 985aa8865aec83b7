#pragma once

#include "r51core/assets/loading/bulkloader/loadingtypes/LoadingItem.h"

namespace r51core::assets {

// Raw bytes: the content is the byte array of the response.
class BinaryItem : public LoadingItem {
public:
    using LoadingItem::LoadingItem;
    void stop() override;
    void destroy() override;

protected:
    void startAttempt() override;
};

} // namespace r51core::assets

#pragma once

#include "r51core/assets/loading/bulkloader/loadingtypes/LoadingItem.h"

namespace r51core::assets {

// XML: the content is the parsed document. Text that does not parse is refused content: the item
// fails without a counted try (the loader manager drops any disk copy and asks again), and it is
// never a finished load with no content.
class XMLItem : public LoadingItem {
public:
    // The error id of a document that does not parse.
    static constexpr int PARSE_ERROR_ID = 1090;

    using LoadingItem::LoadingItem;
    [[nodiscard]] bool isText() const override { return true; }
    void stop() override;
    void destroy() override;

protected:
    void startAttempt() override;
};

} // namespace r51core::assets

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/VO/ValueText.h"
#include "platform/amf/AmfRecordBase.h"

namespace backend::VO {

// An item that transactions can move (static data).
class TransactionItemTypeVO : public platform::amf::AmfRecordBase<TransactionItemTypeVO> {
public:
    static constexpr std::string_view NAME = "TransactionItemTypeVO";
    static constexpr std::string_view ALIAS = "com.tovrin.backend.VO.TransactionItemTypeVO";

    Text key;
    Text item_type;

    // Takes the key and type of `oldVO`: the transaction manager hands out copies, not its own records.
    void clone(const TransactionItemTypeVO& oldVO) {
        key = oldVO.key;
        item_type = oldVO.item_type;
    }

    [[nodiscard]] static const platform::amf::RecordFields<TransactionItemTypeVO>& fields();
};

} // namespace backend::VO

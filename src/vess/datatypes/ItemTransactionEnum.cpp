#include "vess/datatypes/ItemTransactionEnum.h"

#include "platform/core/Error.h"

namespace vess::datatypes {

void ItemTransactionEnum::validate(const std::string& value) {
    if (value != MATERIAL && value != SERVER_STAT && value != USER_STAT && value != ISLAND &&
        value != UNLOCK) {
        throw platform::Error("Invalid ItemTransactionEnum value " + value);
    }
}

} // namespace vess::datatypes

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/amf/Value.h"

namespace platform::amf {

// A C++ record bound to a class alias: the value objects that travel as typed AMF objects. Codecs
// never see records; they read and write Values, and the class-alias registry turns a typed Value
// into its record and back. Derive from `AmfRecordBase<T>` to get all of this from a field table.
class AmfRecord {
public:
    virtual ~AmfRecord() = default;

    [[nodiscard]] virtual std::string alias() const = 0;
    // Takes the fields present in `value` (a typed or anonymous object); absent fields keep their
    // current value, null resets a field to its default.
    virtual void readFrom(const Value& value) = 0;
    // A typed object with the alias and the fields in their declared order.
    [[nodiscard]] virtual Value toValue() const = 0;

    // Fields by their wire (snake_case) name: undefined / false when there is no such field.
    [[nodiscard]] virtual Value getField(std::string_view name) const { return toValue().get(name); }
    virtual bool setField(std::string_view name, const Value& value) {
        (void)name;
        (void)value;
        return false;
    }
    [[nodiscard]] virtual std::vector<std::string> fieldNames() const { return toValue().keys(); }
};

} // namespace platform::amf

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/amf/Value.h"

namespace platform {

// JSON text to and from amf::Value, as the runtime's JSON.parse and JSON.stringify do for the
// launch configuration and the other JSON the game reads and writes.
//
// Reading: objects become anonymous objects with their members in document order (a repeated
// name keeps its first place and its last value), arrays dense arrays, whole numbers that fit 32
// bits integers and all other numbers doubles (integers beyond 2^53 lose precision as doubles,
// as in the runtime), strings with their escapes decoded (surrogate pairs joined; a lone
// surrogate is an error). NaN and Infinity are not JSON and are refused. Nesting deeper than
// kMaxDepth arrays and objects is refused before anything is built. Errors throw CodecError with
// the byte offset.
//
// Writing: undefined members of objects are left out and undefined elements of arrays written as
// null (a bare undefined is "null"); NaN and the infinities are written as null; doubles that are
// whole and below 2^53 print without a fraction. Values JSON has no form for map as follows:
//   - typed objects: their members only, the class alias dropped (as the runtime does);
//   - arrays with named members: an object of the indices ("0", "1", ...) then the named members;
//   - byte arrays: a string of their Base64;
//   - dates: a string in ISO 8601 UTC form, "2026-12-27T13:43:20.000Z" (an invalid date: null);
//   - XML values: a string of their text;
//   - vectors: arrays; dictionaries: objects keyed by each key's string form.
// A cycle throws TypeError "Cyclic structure cannot be converted to JSON string"; nesting deeper
// than kMaxDepth throws CodecError. Text that is not valid UTF-8 is written with U+FFFD in place of
// the bad bytes.
class Json {
public:
    static constexpr std::size_t kMaxDepth = 512;

    [[nodiscard]] static amf::Value parse(std::string_view text);
    // `indent` < 0 gives the compact form; otherwise members go one a line, indented by `indent`
    // spaces per level.
    [[nodiscard]] static std::string stringify(const amf::Value& value, int indent = -1);
};

} // namespace platform

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/amf/WriterTables.h"

namespace platform::amf {

class ClassAliasRegistry;

// Writes AMF0 values, appending to its buffer. Objects, typed objects and arrays already written go
// out as references. A value that holds anything AMF0 cannot carry (byte arrays, vectors,
// dictionaries, E4X XML, externalizable objects) anywhere in its graph is written whole as a switch
// marker and one AMF3 value, so that shared nodes stay shared; with `setAmf3(true)` every value is
// (arrays at the top level stay AMF0 strict arrays whose elements switch, which is how a remoting
// call's argument list travels).
class Amf0Writer {
public:
    static constexpr std::size_t DEFAULT_MAX_DEPTH = 512;

    explicit Amf0Writer(const ClassAliasRegistry* registry = nullptr);
    ~Amf0Writer();
    Amf0Writer(const Amf0Writer&) = delete;
    Amf0Writer& operator=(const Amf0Writer&) = delete;

    [[nodiscard]] static std::vector<std::uint8_t> encode(const Value& value,
                                                          const ClassAliasRegistry* registry = nullptr);

    void writeValue(const Value& value);
    void setAmf3(bool amf3) noexcept { amf3_ = amf3; }
    [[nodiscard]] bool amf3() const noexcept { return amf3_; }
    void resetReferences() {
        objects_.clear();
        written_.clear();
        objectCount_ = 0;
    }

    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const noexcept { return out_; }
    // The bytes written, as a buffer of their own; the writer is left empty.
    [[nodiscard]] std::vector<std::uint8_t> take() {
        std::vector<std::uint8_t> bytes(out_.begin(), out_.end());
        out_.clear();
        return bytes;
    }
    [[nodiscard]] std::vector<std::uint8_t>& buffer() noexcept { return out_; }

    void writeU8(std::uint8_t value);
    void writeU16(std::uint16_t value);
    void writeU32(std::uint32_t value);
    void writeDouble(double value);
    // A u16-length UTF-8 string; longer than 65535 bytes is an ArgumentError.
    void writeUTF(std::string_view text);

private:
    // The recursive step; `value` may be stored inside a node of the graph being written. Answers
    // false, having written part of it, at the first value only AMF3 can carry.
    [[nodiscard]] bool write(const Value& value, bool top);
    [[nodiscard]] bool writeProperties(const Value& value);
    void writeAmf3(const Value& value);
    [[nodiscard]] bool reachesAmf3Only(const Value& root) const;
    std::uint8_t* grow(std::size_t count);

    const ClassAliasRegistry* registry_;
    std::vector<std::uint8_t> out_;
    std::size_t depth_ = 0;
    bool amf3_ = false;
    // The graph of the value being written, for the handles an AMF3 switch is given.
    detail::Heap* heap_ = nullptr;
    detail::ObjectTable objects_;
    // The nodes in the table by their index (the first 65536: a u16 cannot point further), and
    // whether each went to the table's own index rather than taking the mark.
    std::vector<std::pair<const void*, bool>> written_;
    std::size_t objectCount_ = 0;
    // The table's size when the current top-level value started.
    std::size_t startCount_ = 0;
};

} // namespace platform::amf

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/amf/Value.h"

namespace platform::amf {

class ClassAliasRegistry;

// Reads AMF0 values from a buffer it does not own, with the same hostile-input checks as the AMF3
// reader. The object reference table lives as long as the reader. A switch marker (0x11) reads one
// AMF3 value with fresh AMF3 tables; `sawAmf3()` tells whether one was met.
class Amf0Reader {
public:
    static constexpr std::size_t DEFAULT_MAX_DEPTH = 512;

    Amf0Reader(const std::uint8_t* data, std::size_t size, const ClassAliasRegistry* registry = nullptr);
    ~Amf0Reader();
    Amf0Reader(const Amf0Reader&) = delete;
    Amf0Reader& operator=(const Amf0Reader&) = delete;

    // One whole value; anything after it is a DecodeError.
    [[nodiscard]] static Value decode(const std::vector<std::uint8_t>& bytes,
                                      const ClassAliasRegistry* registry = nullptr);

    [[nodiscard]] Value readValue();

    [[nodiscard]] std::size_t position() const noexcept { return pos_; }
    void setPosition(std::size_t position) noexcept { pos_ = position; }
    [[nodiscard]] std::size_t bytesAvailable() const noexcept { return pos_ < size_ ? size_ - pos_ : 0; }
    void setMaxDepth(std::size_t depth) noexcept { maxDepth_ = depth; }
    [[nodiscard]] bool sawAmf3() const noexcept { return sawAmf3_; }
    // Forgets the reference table and the switch flag (each remoting header and body is a table of
    // its own).
    void resetReferences() {
        objects_.clear();
        sawAmf3_ = false;
    }

    // Primitive reads shared with the remoting envelope (big-endian).
    [[nodiscard]] std::uint8_t readU8();
    [[nodiscard]] std::uint16_t readU16();
    [[nodiscard]] std::uint32_t readU32();
    [[nodiscard]] double readDouble();
    // A u16-length UTF-8 string.
    [[nodiscard]] std::string readUTF();

private:
    [[noreturn]] void fail(const std::string& message, std::size_t at) const;
    [[noreturn]] void failNeed(std::size_t count) const;
    void need(std::size_t count) const {
        if (bytesAvailable() < count) {
            failNeed(count);
        }
    }
    // Views into the buffer.
    std::string_view readChars(std::size_t length);
    std::string_view readShortString();
    // The recursive step: nodes come back as values stored in this reader's graph, without a count.
    Value readInner();
    void readProperties(detail::PropertyList& target);
    const detail::Name* memberName(std::string_view key, std::size_t position);

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    const ClassAliasRegistry* registry_;
    std::size_t depth_ = 0;
    std::size_t maxDepth_ = DEFAULT_MAX_DEPTH;
    bool sawAmf3_ = false;
    // A handle that keeps the graph alive while it is read; `heap_` is where its nodes go.
    Value anchor_;
    detail::Heap* heap_ = nullptr;
    std::vector<Value> objects_;
    // By depth, the names of the last object read there: its siblings usually repeat them in the
    // same order, which spares a lookup per member. Counted.
    std::vector<std::vector<const detail::Name*>> recentNames_;
    const detail::Name* recentAlias_ = nullptr;
};

} // namespace platform::amf

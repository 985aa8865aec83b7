#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amf/Value.h"

namespace platform::amf {

class ClassAliasRegistry;

// Reads AMF3 values from a buffer it does not own. The string, object and trait reference tables
// live as long as the reader, so successive `readValue` calls are one AMF3 stream. Everything that
// comes from the bytes is checked before it is trusted: lengths and counts against the bytes left,
// reference indices against the tables, the nesting depth, and the total size that string
// references may expand to. Failures throw a DecodeError with the offset from `data`.
//
// The primitive reads are the data input an externalizable reader gets (big-endian).
class Amf3Reader {
public:
    static constexpr std::size_t DEFAULT_MAX_DEPTH = 512;

    // `registry` null means the process-wide one.
    Amf3Reader(const std::uint8_t* data, std::size_t size, const ClassAliasRegistry* registry = nullptr);
    ~Amf3Reader();
    Amf3Reader(const Amf3Reader&) = delete;
    Amf3Reader& operator=(const Amf3Reader&) = delete;

    // One whole value; anything after it is a DecodeError.
    [[nodiscard]] static Value decode(const std::vector<std::uint8_t>& bytes,
                                      const ClassAliasRegistry* registry = nullptr);

    [[nodiscard]] Value readValue();
    [[nodiscard]] Value readObject() { return readValue(); }

    [[nodiscard]] std::size_t position() const noexcept { return pos_; }
    void setPosition(std::size_t position) noexcept { pos_ = position; }
    [[nodiscard]] std::size_t bytesAvailable() const noexcept { return pos_ < size_ ? size_ - pos_ : 0; }
    void setMaxDepth(std::size_t depth) noexcept { maxDepth_ = depth; }
    // Nesting already used by an enclosing decoder (the AMF0 reader that switched here).
    void setDepth(std::size_t depth) noexcept { depth_ = depth; }
    // The graph the decoded nodes are created in (an enclosing decoder shares its own).
    void setGraph(const Value& anchor);

    [[nodiscard]] bool readBoolean();
    [[nodiscard]] std::int8_t readByte();
    [[nodiscard]] std::uint8_t readUnsignedByte();
    [[nodiscard]] std::int16_t readShort();
    [[nodiscard]] std::uint16_t readUnsignedShort();
    [[nodiscard]] std::int32_t readInt();
    [[nodiscard]] std::uint32_t readUnsignedInt();
    [[nodiscard]] float readFloat();
    [[nodiscard]] double readDouble();
    [[nodiscard]] std::string readUTF();
    [[nodiscard]] std::string readUTFBytes(std::size_t length);
    [[nodiscard]] std::vector<std::uint8_t> readBytes(std::size_t length);
    // The variable-length 29-bit unsigned integer.
    [[nodiscard]] std::uint32_t readU29();

private:
    // Strings as their slots in the string table; the empty string has none (it is never sent by
    // reference).
    static constexpr std::uint32_t NO_STRING = 0xFFFFFFFFu;

    struct Traits {
        std::uint32_t alias = NO_STRING;
        std::vector<std::uint32_t> sealed;
        std::vector<const detail::Name*> names; // of the sealed members, held by names_
        bool dynamic = false;
        bool externalizable = false;
        // No name repeats: the members of each object of the class append without a lookup.
        bool distinct = true;
    };

    [[noreturn]] void fail(const std::string& message) const;
    [[noreturn]] void fail(const std::string& message, std::size_t at) const;
    [[noreturn]] void failNeed(std::size_t count) const;
    void need(std::size_t count) const {
        if (bytesAvailable() < count) {
            failNeed(count);
        }
    }
    std::uint32_t readStringIndex();
    [[nodiscard]] std::string_view text(std::uint32_t index) const {
        return index == NO_STRING ? std::string_view() : std::string_view(strings_[index]);
    }
    // Valid until the next string is read.
    std::string_view readString() { return text(readStringIndex()); }
    // The string as a Name (each string of the table interned once, held by the reader).
    const detail::Name* name(std::uint32_t index);
    void charge(std::size_t bytes) {
        if (bytes > budget_) {
            failBudget();
        }
        budget_ -= bytes;
    }
    [[noreturn]] void failBudget() const;
    // The recursive step: nodes come back as values stored in this reader's graph, without a count.
    Value readInner();
    Value readObjectBody();
    Value readArray();
    Value readVector(std::uint8_t marker);
    Value readDictionary();
    const Value& objectRef(std::uint32_t index, std::size_t at) const;

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    const ClassAliasRegistry* registry_;
    std::size_t depth_ = 0;
    std::size_t maxDepth_ = DEFAULT_MAX_DEPTH;
    std::size_t budget_;
    // A handle that keeps the graph alive while it is read; `heap_` is where its nodes go.
    Value anchor_;
    detail::Heap* heap_ = nullptr;
    std::vector<std::string> strings_;
    std::vector<const detail::Name*> names_; // by string slot, once used as a name; counted
    const detail::Name* emptyName_ = nullptr;
    std::vector<Value> objects_;
    std::vector<Traits> traits_;
};

} // namespace platform::amf

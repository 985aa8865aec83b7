#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/amf/WriterTables.h"

namespace platform::amf {

class ClassAliasRegistry;

// Writes AMF3 values, appending to its buffer. Strings, nodes and traits already written go out as
// references; the tables live as long as the writer, so successive `writeValue` calls are one AMF3
// stream. Integers within 29 bits are written as integers, others (and every number) as doubles.
// A value nested deeper than the limit, or an externalizable object without a registered writer,
// throws an ArgumentError.
//
// The primitive writes are the data output an externalizable writer gets (big-endian).
class Amf3Writer {
public:
    static constexpr std::size_t DEFAULT_MAX_DEPTH = 512;

    explicit Amf3Writer(const ClassAliasRegistry* registry = nullptr);
    ~Amf3Writer();
    Amf3Writer(const Amf3Writer&) = delete;
    Amf3Writer& operator=(const Amf3Writer&) = delete;

    [[nodiscard]] static std::vector<std::uint8_t> encode(const Value& value,
                                                          const ClassAliasRegistry* registry = nullptr);

    void writeValue(const Value& value);
    void writeObject(const Value& value) { writeValue(value); }

    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const noexcept { return out_; }
    // The bytes written, as a buffer of their own; the writer is left empty.
    [[nodiscard]] std::vector<std::uint8_t> take() {
        std::vector<std::uint8_t> bytes(out_.begin(), out_.end());
        out_.clear();
        return bytes;
    }
    // Depth already used by an enclosing encoder.
    void setDepth(std::size_t depth) noexcept { depth_ = depth; }

    void writeBoolean(bool value);
    void writeByte(int value);
    void writeShort(int value);
    void writeInt(std::int32_t value);
    void writeUnsignedInt(std::uint32_t value);
    void writeFloat(float value);
    void writeDouble(double value);
    void writeUTF(std::string_view text);
    void writeUTFBytes(std::string_view text);
    void writeBytes(const std::uint8_t* bytes, std::size_t length);
    // The variable-length 29-bit unsigned integer (values above 0x1FFFFFFF are an ArgumentError).
    void writeU29(std::uint32_t value);

private:
    static constexpr std::uint32_t NO_TRAIT = 0xFFFFFFFFu;

    // A class as the table of traits knows it: names compare by address.
    struct Trait {
        const detail::Name* alias; // null when anonymous
        char mode;                 // externalizable, dynamic or sealed only
        std::vector<const detail::Name*> names;
    };

    // The recursive step; `value` may be stored inside a node of the graph being written.
    void write(const Value& value);
    void writeString(std::string_view text);
    bool writeRef(const Value& value);
    void writeObjectBody(const Value& value);
    void writeArray(const Value& value);
    void writeVector(const Value& value);
    void writeDictionary(const Value& value);
    // The trait already written for this shape, or NO_TRAIT with `hash` set for adding it.
    std::uint32_t findTrait(const Value& object, char mode, std::size_t sealed, std::size_t& hash);
    std::uint8_t* grow(std::size_t count);

    const ClassAliasRegistry* registry_;
    std::vector<std::uint8_t> out_;
    std::size_t depth_ = 0;
    // The graph of the value being written: externalizable writers get counted handles into it.
    detail::Heap* heap_ = nullptr;
    detail::StringIndex strings_;
    detail::ObjectTable objects_;
    std::uint32_t objectCount_ = 0;
    std::vector<Trait> traits_; // their names counted
    std::unordered_multimap<std::size_t, std::uint32_t> traitsByHash_;
    // By depth, the trait the last object written there used: its siblings usually share it.
    std::vector<std::uint32_t> recentTraits_;
};

} // namespace platform::amf

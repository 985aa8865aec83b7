#pragma once

// The reference tables of the AMF writers: open addressing in one array, so that remembering a node
// or a string costs no allocation of its own.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace platform::amf::detail {

// The buffer a writer starts with. The process keeps the largest buffer a writer gave back (up to
// SCRATCH_LIMIT bytes of room), so that one encode after another writes into memory it already has
// instead of growing a fresh buffer page by page; the bytes handed out are an exact copy.
constexpr std::size_t SCRATCH_LIMIT = 4u * 1024u * 1024u;
std::vector<std::uint8_t> takeScratch() noexcept;
void giveScratch(std::vector<std::uint8_t>&& buffer) noexcept;

// Node address to its slot in a writer's object table.
class IdentityIndex {
public:
    static constexpr std::uint32_t NONE = 0xFFFFFFFFu;

    [[nodiscard]] std::uint32_t find(const void* key) const noexcept {
        if (slots_.empty()) {
            return NONE;
        }
        for (std::size_t i = home(key);; i = (i + 1) & mask()) {
            const Slot& s = slots_[i];
            if (s.key == key) {
                return s.value;
            }
            if (!s.key) {
                return NONE;
            }
        }
    }
    // The value already there for `key`; else stores `value` for it and answers NONE.
    std::uint32_t findOrAdd(const void* key, std::uint32_t value) {
        if ((used_ + 1) * 2 > slots_.size()) {
            grow();
        }
        for (std::size_t i = home(key);; i = (i + 1) & mask()) {
            Slot& s = slots_[i];
            if (s.key == key) {
                return s.value;
            }
            if (!s.key) {
                s.key = key;
                s.value = value;
                ++used_;
                return NONE;
            }
        }
    }
    void clear() noexcept {
        slots_.clear();
        used_ = 0;
        bits_ = 0;
    }

private:
    struct Slot {
        const void* key = nullptr;
        std::uint32_t value = 0;
    };

    [[nodiscard]] std::size_t mask() const noexcept { return slots_.size() - 1; }
    [[nodiscard]] std::size_t home(const void* key) const noexcept {
        // By address: nodes are carved in order from their graph's blocks, so a walk of the graph
        // meets them mostly in that order and its lookups stay near each other in the table.
        return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(key) >> 4) & mask();
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        bits_ = bits_ ? bits_ + 1 : 6;
        slots_.assign(std::size_t{1} << bits_, Slot{});
        used_ = 0;
        for (const Slot& s : old) {
            if (s.key) {
                findOrAdd(s.key, s.value);
            }
        }
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    unsigned bits_ = 0;
};

// Node to its slot in a writer's object table. The slot is kept in the node itself, marked with the
// writer's ticket; only a node that another live writer has marked (an encode nested in an encode)
// goes to the table's own index. Marks of a writer that is gone are stale and taken over. Defined
// beside the nodes (ValueNodes.h), for the writers' own files.
class ObjectTable {
public:
    static constexpr std::uint32_t NONE = 0xFFFFFFFFu;

    ObjectTable();
    ~ObjectTable();
    ObjectTable(ObjectTable&& other) noexcept;
    ObjectTable& operator=(ObjectTable&& other) noexcept;
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    [[nodiscard]] std::uint32_t find(const void* identity) const noexcept;
    // For a node not in the table; answers whether the node took the mark (else the own index has it).
    bool add(const void* identity, std::uint32_t slot);
    // Takes this writer's mark off a node that is still alive.
    void unmark(const void* identity) noexcept;
    // The own index again, from what the caller kept of it (after undoing part of a write).
    void resetOwn() noexcept {
        own_.clear();
        others_ = 0;
    }
    void addOwn(const void* identity, std::uint32_t slot) {
        (void)own_.findOrAdd(identity, slot);
        ++others_;
    }
    // Forgets every node: a fresh ticket makes all marks stale.
    void clear();

private:
    std::uint64_t ticket_;
    IdentityIndex own_;
    std::size_t others_ = 0;
};

// String text to its slot in the AMF3 string table. The table keeps its own copy of each text: the
// values written earlier in the stream may be gone by the time a later one repeats a string.
class StringIndex {
public:
    static constexpr std::uint32_t NONE = 0xFFFFFFFFu;

    [[nodiscard]] std::uint32_t find(std::string_view text) const noexcept {
        if (slots_.empty()) {
            return NONE;
        }
        const std::size_t h = hash(text);
        for (std::size_t i = h & mask();; i = (i + 1) & mask()) {
            const Slot& s = slots_[i];
            if (!s.data) {
                return NONE;
            }
            if (s.hash == h && s.size == text.size() && std::memcmp(s.data, text.data(), text.size()) == 0) {
                return s.value;
            }
        }
    }
    // `text` must not be there yet, nor be empty.
    void add(std::string_view text, std::uint32_t value) {
        if ((used_ + 1) * 2 > slots_.size()) {
            grow();
        }
        place(Slot{keep(text), text.size(), hash(text), value});
    }
    [[nodiscard]] std::size_t size() const noexcept { return used_; }

private:
    struct Slot {
        const char* data = nullptr;
        std::size_t size = 0;
        std::size_t hash = 0;
        std::uint32_t value = 0;
    };
    static constexpr std::size_t CHUNK = 16 * 1024;

    static std::size_t hash(std::string_view text) noexcept { return std::hash<std::string_view>{}(text); }
    [[nodiscard]] std::size_t mask() const noexcept { return slots_.size() - 1; }
    void place(const Slot& slot) {
        std::size_t i = slot.hash & mask();
        while (slots_[i].data) {
            i = (i + 1) & mask();
        }
        slots_[i] = slot;
        ++used_;
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        used_ = 0;
        for (const Slot& s : old) {
            if (s.data) {
                place(s);
            }
        }
    }
    const char* keep(std::string_view text) {
        if (text.size() > CHUNK / 4) {
            chunks_.push_back(std::unique_ptr<char[]>(new char[text.size()]));
            std::memcpy(chunks_.back().get(), text.data(), text.size());
            return chunks_.back().get();
        }
        if (left_ < text.size()) {
            chunks_.push_back(std::unique_ptr<char[]>(new char[CHUNK]));
            cursor_ = chunks_.back().get();
            left_ = CHUNK;
        }
        char* at = cursor_;
        std::memcpy(at, text.data(), text.size());
        cursor_ += text.size();
        left_ -= text.size();
        return at;
    }

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    std::vector<std::unique_ptr<char[]>> chunks_;
    char* cursor_ = nullptr;
    std::size_t left_ = 0;
};

} // namespace platform::amf::detail

#pragma once

// The node layout behind Value, for Value.cpp and the AMF codecs only. The codecs build and walk
// nodes directly: a decoder stores what it reads without a counted handle per value, an encoder
// reads members by reference.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/amf/Value.h"
#include "platform/amf/WriterTables.h"

namespace platform::amf::detail {

extern std::size_t liveNodes;

// Not polymorphic: the heap destroys each node as its kind says (a pointer less per node).
struct Node {
    explicit Node(Kind k) noexcept : kind(k) { ++liveNodes; }
    ~Node() { --liveNodes; }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    Kind kind;
    // The slot a writer gave the node in its object table, valid while `writeTicket` is that
    // writer's (see ObjectTable): a walk of the graph finds its references without a lookup.
    mutable std::uint32_t writeSlot = 0;
    Node* nextInHeap = nullptr; // the heap's list of nodes it destroys
    mutable std::uint64_t writeTicket = 0;
};

// Each writer holds a ticket, never given again; it is open while the writer lives.
std::uint64_t openWriterTicket();
void closeWriterTicket(std::uint64_t ticket) noexcept;
bool writerTicketOpen(std::uint64_t ticket) noexcept;

// A member name or class alias. Names are interned for the whole process (as the counts of nodes
// are, a Value belongs to the thread that runs the game): one text is one Name wherever it is used,
// so names compare by address and a graph stores each only as a pointer. A Name lives while it is
// counted.
struct Name {
    std::string text;
    std::size_t hash;
    mutable std::uint32_t refs = 0;
};

// The Name of that text, with a count taken for the caller.
const Name* internName(std::string_view text);
// The Name of that text if one is alive (no count taken), else null.
const Name* findName(std::string_view text) noexcept;
// Frees a Name whose last count went.
void dropName(const Name* name) noexcept;
// Gives back a count taken by hand.
inline void releaseName(const Name* name) noexcept {
    if (--name->refs == 0) {
        dropName(name);
    }
}

// A counted Name.
class NameRef {
public:
    NameRef() noexcept = default;
    // Takes over a count already taken.
    explicit NameRef(const Name* counted) noexcept : n_(counted) {}
    [[nodiscard]] static NameRef of(std::string_view text) { return NameRef(internName(text)); }
    // Another count on a Name the caller holds.
    [[nodiscard]] static NameRef share(const Name* held) noexcept {
        ++held->refs;
        return NameRef(held);
    }
    NameRef(const NameRef& other) noexcept : n_(other.n_) {
        if (n_) {
            ++n_->refs;
        }
    }
    NameRef(NameRef&& other) noexcept : n_(std::exchange(other.n_, nullptr)) {}
    NameRef& operator=(NameRef other) noexcept {
        std::swap(n_, other.n_);
        return *this;
    }
    ~NameRef() {
        if (n_ && --n_->refs == 0) {
            dropName(n_);
        }
    }
    [[nodiscard]] const Name* get() const noexcept { return n_; }
    [[nodiscard]] const std::string& text() const noexcept { return n_->text; }
    [[nodiscard]] explicit operator bool() const noexcept { return n_ != nullptr; }

private:
    const Name* n_ = nullptr;
};

// The elements of a node: in one block from the graph's arena when a decoder knows their count
// (the block goes with the graph), else from the free store, which a list that grows moves to.
template <class T> class NodeVector {
public:
    NodeVector() noexcept = default;
    ~NodeVector() {
        destroyAll();
        release();
    }
    NodeVector(const NodeVector&) = delete;
    NodeVector& operator=(const NodeVector&) = delete;

    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] bool empty() const noexcept { return size_ == 0; }
    [[nodiscard]] std::size_t capacity() const noexcept { return capacity_ & ~IN_ARENA; }
    [[nodiscard]] T& operator[](std::size_t i) noexcept { return data_[i]; }
    [[nodiscard]] const T& operator[](std::size_t i) const noexcept { return data_[i]; }
    [[nodiscard]] T* begin() noexcept { return data_; }
    [[nodiscard]] T* end() noexcept { return data_ + size_; }
    [[nodiscard]] const T* begin() const noexcept { return data_; }
    [[nodiscard]] const T* end() const noexcept { return data_ + size_; }
    [[nodiscard]] T& back() noexcept { return data_[size_ - 1]; }

    // Room for `capacity` elements in `block` (arena memory of at least that size), when it has none.
    void adopt(void* block, std::size_t capacity) noexcept {
        if (this->capacity() == 0 && capacity <= MAX_SIZE) {
            data_ = static_cast<T*>(block);
            capacity_ = static_cast<std::uint32_t>(capacity) | IN_ARENA;
        }
    }
    void reserve(std::size_t count) {
        if (count > capacity()) {
            move(count);
        }
    }
    // Moves the elements to `block`, arena memory for `capacity` of them (the old block, if it was
    // arena memory too, stays with the graph unused).
    void relocate(void* block, std::size_t capacity) {
        if (capacity > MAX_SIZE) {
            throw std::length_error("too many elements");
        }
        T* fresh = static_cast<T*>(block);
        for (std::size_t i = 0; i < size_; ++i) {
            new (fresh + i) T(std::move(data_[i]));
        }
        destroyAll();
        release();
        data_ = fresh;
        capacity_ = static_cast<std::uint32_t>(capacity) | IN_ARENA;
    }
    template <class... Args> T& emplace_back(Args&&... args) {
        if (size_ == capacity()) {
            grow(size_ + std::size_t{1});
        }
        T* p = new (data_ + size_) T(std::forward<Args>(args)...);
        ++size_;
        return *p;
    }
    void push_back(T v) { emplace_back(std::move(v)); }
    // Grows with default elements.
    void resize(std::size_t count) {
        if (count > capacity()) {
            grow(count);
        }
        while (size_ < count) {
            new (data_ + size_) T();
            ++size_;
        }
    }
    void erase(std::size_t at) {
        for (std::size_t i = at + 1; i < size_; ++i) {
            data_[i - 1] = std::move(data_[i]);
        }
        data_[--size_].~T();
    }

private:
    static constexpr std::uint32_t IN_ARENA = 0x80000000u;
    static constexpr std::size_t MAX_SIZE = 0x7FFFFFFFu;

    // Geometric growth, so that element-by-element building stays linear.
    void grow(std::size_t atLeast) { move(std::max({atLeast, capacity() * 2, std::size_t{4}})); }
    void move(std::size_t capacity) {
        if (capacity > MAX_SIZE) {
            throw std::length_error("too many elements");
        }
        T* fresh = static_cast<T*>(::operator new(capacity * sizeof(T)));
        for (std::size_t i = 0; i < size_; ++i) {
            new (fresh + i) T(std::move(data_[i]));
        }
        destroyAll();
        release();
        data_ = fresh;
        capacity_ = static_cast<std::uint32_t>(capacity);
    }
    void destroyAll() noexcept {
        for (std::size_t i = 0; i < size_; ++i) {
            data_[i].~T();
        }
    }
    void release() noexcept {
        if (!(capacity_ & IN_ARENA)) {
            ::operator delete(data_);
        }
    }

    T* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0; // the top bit: the block is arena memory
};

// Named members in their order, with a name index once there are enough of them to make the linear
// search cost more than the map.
struct PropertyList {
    using Item = std::pair<NameRef, Value>;
    using Index = std::unordered_map<const Name*, std::size_t>;

    NodeVector<Item> items;
    std::unique_ptr<Index> index;

    static constexpr std::size_t INDEX_THRESHOLD = 12;

    [[nodiscard]] std::ptrdiff_t find(const Name* key) const {
        if (index) {
            auto it = index->find(key);
            return it == index->end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].first.get() == key) {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        return -1;
    }
    [[nodiscard]] std::ptrdiff_t find(std::string_view key) const {
        if (index) {
            const Name* n = findName(key);
            return n ? find(n) : -1;
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i].first.text() == key) {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        return -1;
    }
    // Appends a name the caller knows is not there yet, leaving the index to `indexAll` (a decoder
    // that appends a known number of members).
    void appendUnindexed(NameRef key, Value v) { items.emplace_back(std::move(key), std::move(v)); }
    void indexAll() {
        if (!index && items.size() > INDEX_THRESHOLD) {
            rebuild();
        }
    }
    // Appends a name the caller knows is not there yet.
    void append(NameRef key, Value v) {
        items.emplace_back(std::move(key), std::move(v));
        if (index) {
            index->emplace(items.back().first.get(), items.size() - 1);
        } else if (items.size() > INDEX_THRESHOLD) {
            rebuild();
        }
    }
    // Replaces the member of that name in place or appends it; returns true when the name was new.
    bool put(const NameRef& key, Value v) {
        auto at = find(key.get());
        if (at >= 0) {
            items[static_cast<std::size_t>(at)].second = std::move(v);
            return false;
        }
        append(key, std::move(v));
        return true;
    }
    bool erase(std::string_view key) {
        auto at = find(key);
        if (at < 0) {
            return false;
        }
        items.erase(static_cast<std::size_t>(at));
        if (index) {
            index.reset();
            if (items.size() > INDEX_THRESHOLD) {
                rebuild();
            }
        }
        return true;
    }
    void rebuild() {
        auto fresh = std::make_unique<Index>();
        fresh->reserve(items.size() * 2);
        for (std::size_t i = 0; i < items.size(); ++i) {
            fresh->emplace(items[i].first.get(), i);
        }
        index = std::move(fresh);
    }
};

struct ObjectNode : Node {
    ObjectNode() noexcept : Node(Kind::Object) {}
    NameRef alias; // none when anonymous

    PropertyList props;
    std::size_t sealed = 0;
    bool dynamic = true;
    bool externalizable = false;
};

struct ArrayNode : Node {
    ArrayNode() noexcept : Node(Kind::Array) {}
    NodeVector<Value> dense;
    PropertyList props;
    bool ecma = false;
};

struct ByteArrayNode : Node {
    ByteArrayNode() noexcept : Node(Kind::ByteArray) {}
    std::vector<std::uint8_t> bytes;
};

// The numbers of a vector: in node room (from the arena when decoded) until someone asks for them as
// a std::vector, which from then on holds them for the node's life, so that the reference given out
// stays valid and sees later changes.
class Numbers {
public:
    [[nodiscard]] std::size_t size() const noexcept { return vector_ ? vector_->size() : room_.size(); }
    [[nodiscard]] const double* data() const noexcept { return vector_ ? vector_->data() : room_.begin(); }
    [[nodiscard]] double operator[](std::size_t i) const noexcept { return data()[i]; }
    void set(std::size_t i, double d) noexcept {
        if (vector_) {
            (*vector_)[i] = d;
        } else {
            room_[i] = d;
        }
    }
    void push_back(double d) {
        if (vector_) {
            vector_->push_back(d);
        } else {
            room_.push_back(d);
        }
    }
    void reserve(std::size_t count) {
        if (vector_) {
            vector_->reserve(count);
        } else {
            room_.reserve(count);
        }
    }
    // Room for `count` more from the heap's arena (a decoder filling a fresh vector).
    template <class H> void reserveIn(H& heap, std::size_t count) {
        if (vector_) {
            vector_->reserve(vector_->size() + count);
        } else {
            heap.reserve(room_, count);
        }
    }
    // Appends a range.
    template <class It> void append(It first, It last) {
        reserve(size() + static_cast<std::size_t>(std::distance(first, last)));
        for (; first != last; ++first) {
            push_back(static_cast<double>(*first));
        }
    }
    [[nodiscard]] const std::vector<double>& asVector() const {
        if (!vector_) {
            vector_ = std::make_unique<std::vector<double>>(room_.begin(), room_.end());
        }
        return *vector_;
    }

private:
    NodeVector<double> room_;
    mutable std::unique_ptr<std::vector<double>> vector_;
};

struct VectorNode : Node {
    explicit VectorNode(Kind k) noexcept : Node(k) {}
    Numbers numbers;
    std::vector<Value> objects;
    std::string typeName;
    bool fixed = false;
};

struct DictionaryNode : Node {
    DictionaryNode() noexcept : Node(Kind::Dictionary) {}
    std::vector<std::pair<Value, Value>> entries;
    // Entry by key form (see dictKey), so a large decoded dictionary is not quadratic to build.
    std::unordered_map<std::string, std::size_t> index;
    bool weak = false;
};

// The arena of one graph: nodes are carved from blocks it owns and destroyed together with it.
// Joining two graphs links the smaller group under the larger one's root, which takes over the
// counts and owns the joined heap; nothing moves, so nodes keep their addresses.
struct Heap : HeapBase {
    static constexpr std::size_t FIRST_BLOCK = 112; // inside the heap: a lone node costs one allocation
    // Below the 64 KiB at which freeing a block makes the C library sweep its small free lists: the
    // graph's small buffers are freed around the same time, and reused at once by the next decode.
    static constexpr std::size_t MAX_BLOCK = 32 * 1024 - 64;

    Heap() noexcept = default;
    ~Heap();
    Heap(const Heap&) = delete;
    Heap& operator=(const Heap&) = delete;

    [[nodiscard]] static Heap* root(HeapBase* h) noexcept { return static_cast<Heap*>(rootOf(h)); }
    // Joins the groups of `a` and `b`; returns the root of the result.
    static Heap* join(Heap* a, Heap* b) noexcept;

    // A node of a complex kind (an ArgumentError for the others).
    Node* make(Kind kind);
    template <class N, class... Args> N* create(Args&&... args) {
        N* n = new (allocate(sizeof(N))) N(std::forward<Args>(args)...);
        n->nextInHeap = nodes;
        nodes = n;
        return n;
    }

    // Room in `v` for `count` more elements, from the arena when it has none yet.
    template <class T> void reserve(NodeVector<T>& v, std::size_t count) {
        if (v.empty() && count) {
            v.adopt(allocate(count * sizeof(T)), count);
        }
        v.reserve(v.size() + count);
    }

    // `v` moved to arena room for `capacity` elements.
    template <class T> void relocate(NodeVector<T>& v, std::size_t capacity) {
        v.relocate(allocate(capacity * sizeof(T)), capacity);
    }

    void* allocate(std::size_t size) {
        size = (size + 15) & ~std::size_t{15};
        if (static_cast<std::size_t>(limit - cursor) < size) {
            grow(size);
        }
        void* p = cursor;
        cursor += size;
        return p;
    }
    void grow(std::size_t size);

    Node* nodes = nullptr;
    Heap* absorbed = nullptr;     // heaps joined into this one, freed with it: a list through
    Heap* nextAbsorbed = nullptr; // nextAbsorbed
    void* blocks = nullptr;       // the blocks after the first, each starting with the next's address
    unsigned char* cursor = firstBlock;
    unsigned char* limit = firstBlock + FIRST_BLOCK;
    std::uint32_t weight = 1; // heaps in the group under this root
    std::uint32_t nextBlock = 4096 - 64;
    alignas(16) unsigned char firstBlock[FIRST_BLOCK];
};

// A node for a decoder building one graph: the first starts the graph (`anchor` keeps it alive, `heap`
// is where the others go).
template <class N, class... Args> N* newNodeIn(Value& anchor, Heap*& heap, Kind kind, Args&&... args);

// What the codecs may do with a Value's insides.
struct ValueAccess {
    [[nodiscard]] static Node* node(const Value& v) noexcept { return v.node(); }
    // A value for a node of the graph being built: no count, the graph keeps the node alive.
    [[nodiscard]] static Value inner(Node* n) noexcept { return Value(n->kind, n, nullptr); }
    // A counted handle on a value stored in `heap`'s graph (a handle already is one).
    [[nodiscard]] static Value handle(const Value& inner, Heap* heap) noexcept {
        if (!inner.isComplex() || inner.ref_.heap || !heap) {
            return inner;
        }
        return Value(inner.kind_, inner.ref_.node, Value::retain(heap));
    }
    // `v` made fit to store in a node of `heap`: a handle joins its graph and gives up its count.
    [[nodiscard]] static Value stored(Value&& v, Heap* heap) {
        settle(v, heap);
        return std::move(v);
    }
    static void settle(Value& v, Heap* heap) noexcept {
        if (v.isComplex() && v.ref_.heap) {
            Heap::join(heap, Heap::root(v.ref_.heap));
            Value::release(v.ref_.heap);
            v.ref_.heap = nullptr;
        }
    }
    [[nodiscard]] static Heap* heap(const Value& v) noexcept { return v.heap(); }
};

inline std::uint32_t ObjectTable::find(const void* identity) const noexcept {
    const auto* n = static_cast<const Node*>(identity);
    if (n->writeTicket == ticket_) {
        return n->writeSlot;
    }
    return others_ ? own_.find(n) : NONE;
}

inline bool ObjectTable::add(const void* identity, std::uint32_t slot) {
    const auto* n = static_cast<const Node*>(identity);
    if (n->writeTicket == 0 || !writerTicketOpen(n->writeTicket)) {
        n->writeTicket = ticket_;
        n->writeSlot = slot;
        return true;
    }
    // Another writer is still writing this node (a nested encode): keep its mark.
    (void)own_.findOrAdd(n, slot);
    ++others_;
    return false;
}

inline void ObjectTable::unmark(const void* identity) noexcept {
    const auto* n = static_cast<const Node*>(identity);
    if (n->writeTicket == ticket_) {
        n->writeTicket = 0;
    }
}

template <class N, class... Args> N* newNodeIn(Value& anchor, Heap*& heap, Kind kind, Args&&... args) {
    if (!heap) {
        anchor = Value::createIn(kind, Value());
        heap = ValueAccess::heap(anchor);
        return static_cast<N*>(ValueAccess::node(anchor));
    }
    return heap->create<N>(std::forward<Args>(args)...);
}

} // namespace platform::amf::detail

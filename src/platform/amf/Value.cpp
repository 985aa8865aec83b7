/*
 * Implements a dynamically typed value whose complex kinds are nodes in a shared heap. An outside
 * handle holds a counted heap pointer, while a value kept inside a node holds none: stored()
 * strips the count on the way in and attached() lends the reader's own on the way out. Storing a
 * value from another graph joins the two heaps, which then live and die together, cycles included.
 * Member names come from an interning pool that, like the writer state, is process-wide and takes
 * no lock. Comparison, cloning and debug printing walk graphs recursively and track visited nodes
 * to end on cycles.
 */
#include "platform/amf/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/amf/ValueNodes.h"
#include "platform/amf/WriterTables.h"
#include "platform/core/Error.h"
#include "platform/core/IntConversion.h"

namespace platform::amf {

namespace detail {

std::size_t liveNodes = 0;

namespace {

// Runs the destructor that matches the node's kind and frees no node memory, which belongs to the
// heap's blocks. The default branch takes the node for a vector, so a new node kind needs its own
// case here as well as in Heap::make.
void destroyNode(Node* n) noexcept {
    switch (n->kind) {
    case Kind::Object:
        static_cast<ObjectNode*>(n)->~ObjectNode();
        break;
    case Kind::Array:
        static_cast<ArrayNode*>(n)->~ArrayNode();
        break;
    case Kind::ByteArray:
        static_cast<ByteArrayNode*>(n)->~ByteArrayNode();
        break;
    case Kind::Dictionary:
        static_cast<DictionaryNode*>(n)->~DictionaryNode();
        break;
    default:
        static_cast<VectorNode*>(n)->~VectorNode();
        break;
    }
}

// Each block after a heap's first starts with this, then its nodes.
struct BlockHeader {
    void* next;
    void* pad; // keeps the nodes 16-aligned
};

} // namespace

// Values inside nodes carry no heap count, so nodes can be destroyed in list order even when they
// point at one another or form cycles: no destructor follows such a pointer back into a heap.
Heap::~Heap() {
    // Nodes go first because they lie in the blocks freed below. The link is read before the
    // destructor ends the node's life.
    for (Node* n = nodes; n;) {
        Node* next = n->nextInHeap;
        destroyNode(n);
        n = next;
    }
    // The link to the next block sits in the block itself, so it must be read before the block is
    // freed.
    for (void* b = blocks; b;) {
        void* next = static_cast<BlockHeader*>(b)->next;
        ::operator delete(b);
        b = next;
    }
    // Heaps merged into this one were kept because handles could still point at them. With the
    // last count gone nobody does, and each deletes its own absorbed list in turn.
    for (Heap* h = absorbed; h;) {
        Heap* next = h->nextAbsorbed;
        delete h;
        h = next;
    }
}

// Starts a new block with room for at least size bytes of nodes after the header. An oversized
// request gets a block of its own size, and what was left of the former block is not used again.
void Heap::grow(std::size_t size) {
    std::size_t bytes = std::max<std::size_t>(nextBlock, size + sizeof(BlockHeader));
    // The allocation comes before any field changes, so a throw leaves the heap as it was.
    auto* b = static_cast<unsigned char*>(::operator new(bytes));
    static_cast<BlockHeader*>(static_cast<void*>(b))->next = blocks;
    blocks = b;
    cursor = b + sizeof(BlockHeader);
    limit = b + bytes;
    // Blocks double up to MAX_BLOCK; the sum is done in size_t so that doubling cannot overflow
    // the 32-bit field.
    nextBlock = static_cast<std::uint32_t>(std::min<std::size_t>(std::size_t{nextBlock} * 2, MAX_BLOCK));
}

// Merges two graphs and returns the surviving root. Either argument may be an absorbed heap, as
// both are first followed to their roots. On equal weight a survives.
Heap* Heap::join(Heap* a, Heap* b) noexcept {
    a = root(a);
    b = root(b);
    if (a == b) {
        return a;
    }
    // Union by size keeps the forward chains a handle walks short.
    Heap* big = a->weight >= b->weight ? a : b;
    // The smaller heap is not freed: handles made before the join still point at it and reach the
    // root through forward. Its count moves over whole, so heaps with 3 and 1 handles leave a root
    // with 4 and an absorbed heap with 0.
    Heap* small = big == a ? b : a;
    small->forward = big;
    big->refs += small->refs;
    small->refs = 0;
    big->weight += small->weight;
    // The root's destructor finds the absorbed heap through this list, which makes the root its
    // owner from here on.
    small->nextAbsorbed = big->absorbed;
    big->absorbed = small;
    return big;
}

// Builds an empty node of a complex kind in this heap. Simple kinds have no node and throw. The
// four vector kinds share one node type, which therefore has to be told its kind.
Node* Heap::make(Kind kind) {
    switch (kind) {
    case Kind::Object:
        return create<ObjectNode>();
    case Kind::Array:
        return create<ArrayNode>();
    case Kind::ByteArray:
        return create<ByteArrayNode>();
    case Kind::VectorInt:
    case Kind::VectorUint:
    case Kind::VectorDouble:
    case Kind::VectorObject:
        return create<VectorNode>(kind);
    case Kind::Dictionary:
        return create<DictionaryNode>();
    default:
        throw ArgumentError(std::string("Not a node kind: ") + kindName(kind));
    }
}

// The argument must be a root. An absorbed heap is deleted by the heap that took it in, so passing
// one here would free it twice.
void destroyHeap(HeapBase* root) noexcept {
    delete static_cast<Heap*>(root);
}

namespace {

// Open addressing over the live Names; immortal, so that values destroyed at exit can still drop
// their names.
class NamePool {
public:
    // Returns the pooled name or null and does not add a reference. The probe ends because
    // intern() keeps at least half of the slots empty, so a null slot is always reached.
    const Name* find(std::string_view text, std::size_t h) const noexcept {
        if (slots_.empty()) {
            return nullptr;
        }
        for (std::size_t i = h & mask();; i = (i + 1) & mask()) {
            const Name* n = slots_[i];
            if (!n) {
                return nullptr;
            }
            // Comparing the stored hash first avoids most text comparisons.
            if (n->hash == h && n->text == text) {
                return n;
            }
        }
    }
    // Returns the one Name for this text with a reference added for the caller. Equal texts give
    // the same pointer as long as the name lives.
    const Name* intern(std::string_view text) {
        const std::size_t h = std::hash<std::string_view>{}(text);
        const Name* n = find(text, h);
        if (!n) {
            // Keeps the table at most half full. With 256 slots the 128th name still fits, as 128
            // * 2 is not above 256, and the 129th doubles the table. An empty table grows here
            // too, before mask() is used on it.
            if ((used_ + 1) * 2 > slots_.size()) {
                grow();
            }
            // The unique_ptr owns the name until it has a slot. Everything that can throw comes
            // before place(), so a failure never leaves a dangling pointer in the table.
            auto fresh = std::make_unique<Name>(Name{std::string(text), h, 0});
            place(fresh.get());
            n = fresh.release();
        }
        ++n->refs;
        return n;
    }
    // Removes and deletes the name without looking at its reference count, so the caller must have
    // seen it reach zero. The name has to be in the table, or the search for its slot would not
    // end.
    void drop(const Name* n) noexcept {
        // Backward-shift deletion keeps every probe chain unbroken without tombstones.
        std::size_t i = n->hash & mask();
        while (slots_[i] != n) {
            i = (i + 1) & mask();
        }
        for (std::size_t j = (i + 1) & mask();; j = (j + 1) & mask()) {
            const Name* m = slots_[j];
            if (!m) {
                break;
            }
            // Say slots 5, 6 and 7 hold names with homes 5, 5 and 7, and slot 5 is dropped. The
            // name in 6 has home 5, so it moves to 5 and the hole becomes 6. The name in 7 is at
            // home and stays. Slot 6 is cleared, and both names are still found from their homes.
            std::size_t home = m->hash & mask();
            // m may move into the hole at i unless its home lies cyclically in (i, j].
            bool stays = i <= j ? (home > i && home <= j) : (home > i || home <= j);
            if (!stays) {
                slots_[i] = m;
                i = j;
            }
        }
        slots_[i] = nullptr;
        --used_;
        delete n;
    }

private:
    // Works as a modulus only because the table size is a power of two: it starts at 256 and
    // doubles. It must not be used on an empty table.
    std::size_t mask() const noexcept { return slots_.size() - 1; }
    // Puts the name in the first free slot from its home. It checks neither duplicates nor load,
    // which intern() and grow() see to beforehand.
    void place(const Name* n) noexcept {
        std::size_t i = n->hash & mask();
        while (slots_[i]) {
            i = (i + 1) & mask();
        }
        slots_[i] = n;
        ++used_;
    }
    void grow() {
        std::vector<const Name*> old = std::move(slots_);
        slots_.assign(old.empty() ? 256 : old.size() * 2, nullptr);
        // place() counts each name again, so the counter has to restart from zero.
        used_ = 0;
        for (const Name* n : old) {
            if (n) {
                place(n);
            }
        }
    }

    std::vector<const Name*> slots_;
    std::size_t used_ = 0;
};

NamePool& namePool() {
    static NamePool* pool = new NamePool();
    return *pool;
}

// Immortal, as the name pool: a writer or value destroyed at exit may still reach them.
struct WriterState {
    // Raised before each use, so the first ticket is 1 and 0 is free to mean no ticket in
    // ObjectTable.
    std::uint64_t lastTicket = 0;
    std::vector<std::uint64_t> openTickets;
    std::vector<std::uint8_t> scratch;
};

WriterState& writerState() {
    static WriterState* state = new WriterState();
    return *state;
}
} // namespace

const Name* internName(std::string_view text) {
    return namePool().intern(text);
}

// Looks a name up without adding it or taking a reference. The pointer is good only while someone
// else holds the name.
const Name* findName(std::string_view text) noexcept {
    return namePool().find(text, std::hash<std::string_view>{}(text));
}

void dropName(const Name* name) noexcept {
    namePool().drop(name);
}

// Hands out a number that has not been used before and lists it as open until closeWriterTicket().
std::uint64_t openWriterTicket() {
    auto& state = writerState();
    state.openTickets.push_back(++state.lastTicket);
    return state.lastTicket;
}

// A ticket that is not open is ignored, so closing twice does no harm.
void closeWriterTicket(std::uint64_t ticket) noexcept {
    auto& open = writerState().openTickets;
    auto it = std::find(open.begin(), open.end(), ticket);
    if (it != open.end()) {
        open.erase(it);
    }
}

bool writerTicketOpen(std::uint64_t ticket) noexcept {
    const auto& open = writerState().openTickets;
    return std::find(open.begin(), open.end(), ticket) != open.end();
}

// Moves the shared buffer out and leaves an empty one, so a second taker before the first gives
// back gets a buffer of its own. clear() drops old content but keeps the capacity, which is the
// point of reuse.
std::vector<std::uint8_t> takeScratch() noexcept {
    std::vector<std::uint8_t> out = std::move(writerState().scratch);
    writerState().scratch = {};
    out.clear();
    return out;
}

// Keeps the returned buffer only if it is larger than the one held and within SCRATCH_LIMIT, so
// one huge message does not pin its memory. A buffer that is not kept stays with the caller.
void giveScratch(std::vector<std::uint8_t>&& buffer) noexcept {
    auto& scratch = writerState().scratch;
    if (buffer.capacity() <= SCRATCH_LIMIT && buffer.capacity() > scratch.capacity()) {
        scratch = std::move(buffer);
    }
}

ObjectTable::ObjectTable() : ticket_(openWriterTicket()) {}

ObjectTable::~ObjectTable() {
    if (ticket_) {
        closeWriterTicket(ticket_);
    }
}

// Zeroing the source's ticket hands over the duty to close it; otherwise both destructors would
// close the same ticket, and the first would end it while this table still uses it.
ObjectTable::ObjectTable(ObjectTable&& other) noexcept
    : ticket_(std::exchange(other.ticket_, 0)), own_(std::move(other.own_)), others_(other.others_) {}

ObjectTable& ObjectTable::operator=(ObjectTable&& other) noexcept {
    if (this != &other) {
        // The ticket held so far must be closed before it is overwritten, as nothing else would
        // close it.
        if (ticket_) {
            closeWriterTicket(ticket_);
        }
        ticket_ = std::exchange(other.ticket_, 0);
        own_ = std::move(other.own_);
        others_ = other.others_;
    }
    return *this;
}

// Empties the table by moving to a new ticket, after which writerTicketOpen() is false for the old
// one. The new ticket is opened first because that step can throw, and the table then still has
// its old ticket and content.
void ObjectTable::clear() {
    std::uint64_t fresh = openWriterTicket();
    if (ticket_) {
        closeWriterTicket(ticket_);
    }
    ticket_ = fresh;
    resetOwn();
}

} // namespace detail

using detail::ArrayNode;
using detail::ByteArrayNode;
using detail::DictionaryNode;
using detail::Heap;
using detail::Node;
using detail::ObjectNode;
using detail::VectorNode;

namespace {

// These three stand in where an accessor returns a reference but the value is of another kind, so
// the reference never points at a temporary.
const std::string EMPTY_STRING;
const std::vector<std::uint8_t> EMPTY_BYTES;
const std::vector<double> EMPTY_NUMBERS;

// The casts below return null for a null node or another kind, which lets accessors treat simple
// values and wrong kinds in one test.
ObjectNode* asObject(Node* n) {
    return n && n->kind == Kind::Object ? static_cast<ObjectNode*>(n) : nullptr;
}
ArrayNode* asArray(Node* n) {
    return n && n->kind == Kind::Array ? static_cast<ArrayNode*>(n) : nullptr;
}
VectorNode* asVector(Node* n) {
    return n && (n->kind == Kind::VectorInt || n->kind == Kind::VectorUint || n->kind == Kind::VectorDouble ||
                 n->kind == Kind::VectorObject)
               ? static_cast<VectorNode*>(n)
               : nullptr;
}
DictionaryNode* asDict(Node* n) {
    return n && n->kind == Kind::Dictionary ? static_cast<DictionaryNode*>(n) : nullptr;
}
// Objects and arrays are the only kinds with named members; other kinds give null.
detail::PropertyList* propsOf(Node* n) {
    if (auto* o = asObject(n)) {
        return &o->props;
    }
    if (auto* a = asArray(n)) {
        return &a->props;
    }
    return nullptr;
}

// Replaces the named member in place or appends it; true when new.
bool putMember(detail::PropertyList& props, std::string_view key, Value value) {
    auto at = props.find(key);
    // A replaced member keeps its position. Value::set() relies on the result, since only a new
    // member can change the sealed count.
    if (at >= 0) {
        props.items[static_cast<std::size_t>(at)].second = std::move(value);
        return false;
    }
    props.append(detail::NameRef::of(key), std::move(value));
    return true;
}

// A canonical array index ("0", "17"; not "01", "-1", "4294967295").
bool parseIndex(std::string_view key, std::size_t& out) {
    // Ten digits are enough for every valid index, and the length limit also keeps the 64-bit sum
    // below from overflowing.
    if (key.empty() || key.size() > 10 || (key.size() > 1 && key[0] == '0')) {
        return false;
    }
    std::uint64_t v = 0;
    for (char c : key) {
        if (c < '0' || c > '9') {
            return false;
        }
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // The highest index accepted is 4294967294. On failure out is left untouched.
    if (v >= 4294967295ULL) {
        return false;
    }
    out = static_cast<std::size_t>(v);
    return true;
}

// Reads the whole text as a number, blanks at both ends aside: " 12 " gives 12, while "12px" fails
// because strtod stops at the p. The text "NaN" succeeds with a NaN, so callers get NaN there and
// not their default.
bool parseNumber(const std::string& s, double& out) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) {
        ++b;
    }
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) {
        --e;
    }
    if (b == e) {
        // The runtime reads an empty or blank text as 0 (Number("") is 0), not as NaN.
        out = 0;
        return true;
    }
    std::string t = s.substr(b, e - b);
    if (t == "NaN") {
        out = std::nan("");
        return true;
    }
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size()) {
        return false;
    }
    // strtod takes "nan", "inf" and hex forms the runtime does not; accept only what it would.
    for (char c : t) {
        // Here "0x10" fails on the x and "inf" on the i, though strtod read both to the end. "1e5"
        // passes because e is allowed, and the signed and unsigned spellings of Infinity are let
        // through by name.
        if (std::isalpha(static_cast<unsigned char>(c)) && c != 'e' && c != 'E' && t != "Infinity" &&
            t != "-Infinity" && t != "+Infinity") {
            return false;
        }
    }
    out = v;
    return true;
}

std::string numberToString(double d) {
    if (std::isnan(d)) {
        return "NaN";
    }
    if (std::isinf(d)) {
        return d > 0 ? "Infinity" : "-Infinity";
    }
    // Catches negative zero as well, which would otherwise print with its sign.
    if (d == 0) {
        return "0";
    }
    char buf[64];
    // Whole numbers below 1e21 print in full without an exponent: 1e20 gives a 1 and twenty zeros.
    // That is at most 21 digits and a sign, well within the buffer.
    if (std::trunc(d) == d && std::fabs(d) < 1e21) {
        auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 0);
        return std::string(buf, r.ptr);
    }
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    std::string s(buf, r.ptr);
    // "1e-07" -> "1e-7", as the runtime prints exponents.
    auto epos = s.find('e');
    if (epos != std::string::npos) {
        // Skips the e and the sign after it. The loop keeps at least one digit, so "1e-07" loses
        // one zero and stops at the 7.
        std::size_t digits = epos + 2;
        while (digits + 1 < s.size() && s[digits] == '0') {
            s.erase(digits, 1);
        }
    }
    return s;
}

} // namespace

const char* kindName(Kind kind) noexcept {
    switch (kind) {
    case Kind::Undefined:
        return "undefined";
    case Kind::Null:
        return "null";
    case Kind::Boolean:
        return "boolean";
    case Kind::Number:
        return "number";
    case Kind::Integer:
        return "integer";
    case Kind::String:
        return "string";
    case Kind::Date:
        return "date";
    case Kind::XmlDocument:
        return "xmlDocument";
    case Kind::Xml:
        return "xml";
    case Kind::ByteArray:
        return "byteArray";
    case Kind::Array:
        return "array";
    case Kind::Object:
        return "object";
    case Kind::VectorInt:
        return "vectorInt";
    case Kind::VectorUint:
        return "vectorUint";
    case Kind::VectorDouble:
        return "vectorDouble";
    case Kind::VectorObject:
        return "vectorObject";
    case Kind::Dictionary:
        return "dictionary";
    }
    // Reached only for a number outside the enum, as each listed kind has returned above.
    return "unknown";
}

// Returns the root, since the heap this handle was made with may have been absorbed later. The
// result is null for simple values and for values kept inside a node or moved from.
Heap* Value::heap() const noexcept {
    return isComplex() && ref_.heap ? Heap::root(ref_.heap) : nullptr;
}

// Prepares a value to be kept inside a node of heap. The order matters: the join first moves the
// counts to the common root, where the container's handle keeps them above zero, and only then is
// the value's own count released. Releasing first could free the very node about to be stored.
// Simple values pass through unchanged.
Value Value::stored(Value value, Heap* heap) {
    if (value.isComplex() && value.ref_.heap) {
        Heap::join(heap, Heap::root(value.ref_.heap));
        release(value.ref_.heap);
        value.ref_.heap = nullptr;
    }
    return value;
}

// Turns a value read from a node into a handle that can outlive this one. Stored values carry no
// heap, and being in the same joined graph they can share the count of the handle they are read
// through.
Value Value::attached(const Value& inner) const {
    if (!inner.isComplex()) {
        return inner;
    }
    // A handle moved from has no count to share: what it reads has none either, as before the move.
    return Value(inner.kind_, inner.ref_.node, ref_.heap ? retain(ref_.heap) : nullptr);
}

Value Value::integer(std::int32_t i) noexcept {
    Value v;
    v.kind_ = Kind::Integer;
    v.int_ = i;
    return v;
}

// A date uses both number fields: num_ for the time and int_, which otherwise holds integers and
// booleans, for the timezone.
Value Value::date(double ms, std::int16_t timezoneMinutes) noexcept {
    Value v;
    v.kind_ = Kind::Date;
    v.num_ = ms;
    v.int_ = timezoneMinutes;
    return v;
}

Value Value::xml(std::string text) noexcept {
    Value v(std::move(text));
    v.kind_ = Kind::Xml;
    return v;
}

Value Value::xmlDocument(std::string text) noexcept {
    Value v(std::move(text));
    v.kind_ = Kind::XmlDocument;
    return v;
}

// Makes a node in the heap of graphOf, or in a fresh heap when graphOf has none. Passing an empty
// Value() thus starts a new graph, and passing an existing handle avoids a later join.
Value Value::createIn(Kind kind, const Value& graphOf) {
    Heap* heap = graphOf.heap();
    if (!heap) {
        // The unique_ptr frees the new heap if make() throws. The count is set for the handle
        // returned, which takes over the heap.
        auto fresh = std::make_unique<Heap>();
        Node* n = fresh->make(kind);
        ++fresh->refs;
        return Value(kind, n, fresh.release());
    }
    Node* n = heap->make(kind);
    return Value(kind, n, retain(heap));
}

Value Value::byteArray(std::vector<std::uint8_t> bytes) {
    Value v = createIn(Kind::ByteArray, Value());
    static_cast<ByteArrayNode*>(v.ref_.node)->bytes = std::move(bytes);
    return v;
}

Value Value::array(std::vector<Value> elements) {
    Value v = createIn(Kind::Array, Value());
    auto* a = static_cast<ArrayNode*>(v.ref_.node);
    a->dense.reserve(elements.size());
    for (auto& e : elements) {
        // Each element's graph is joined with the new array's, so elements that were separate
        // graphs share one lifetime afterwards.
        a->dense.push_back(stored(std::move(e), v.heap()));
    }
    return v;
}

Value Value::array(std::initializer_list<Value> elements) {
    return array(std::vector<Value>(elements));
}

Value Value::ecmaArray() {
    Value v = createIn(Kind::Array, Value());
    static_cast<ArrayNode*>(v.ref_.node)->ecma = true;
    return v;
}

Value Value::object() {
    return createIn(Kind::Object, Value());
}

Value Value::typedObject(std::string alias) {
    Value v = createIn(Kind::Object, Value());
    auto* o = static_cast<ObjectNode*>(v.ref_.node);
    if (!alias.empty()) {
        o->alias = detail::NameRef::of(alias);
    }
    // With dynamic off, each new member given to set() counts as sealed.
    o->dynamic = false;
    return v;
}

Value Value::vectorInt(std::vector<std::int32_t> elements, bool fixed) {
    Value v = createIn(Kind::VectorInt, Value());
    auto* n = static_cast<VectorNode*>(v.ref_.node);
    // Integer vectors keep their elements as doubles, which hold every 32-bit value exactly, so
    // at() can cast back without loss.
    n->numbers.append(elements.begin(), elements.end());
    n->fixed = fixed;
    return v;
}

Value Value::vectorUint(std::vector<std::uint32_t> elements, bool fixed) {
    Value v = createIn(Kind::VectorUint, Value());
    auto* n = static_cast<VectorNode*>(v.ref_.node);
    n->numbers.append(elements.begin(), elements.end());
    n->fixed = fixed;
    return v;
}

Value Value::vectorDouble(std::vector<double> elements, bool fixed) {
    Value v = createIn(Kind::VectorDouble, Value());
    auto* n = static_cast<VectorNode*>(v.ref_.node);
    n->numbers.append(elements.begin(), elements.end());
    n->fixed = fixed;
    return v;
}

Value Value::vectorObject(std::string typeName, std::vector<Value> elements, bool fixed) {
    Value v = createIn(Kind::VectorObject, Value());
    auto* n = static_cast<VectorNode*>(v.ref_.node);
    n->typeName = std::move(typeName);
    // Setting this before the elements is fine here because they are pushed straight into the
    // node, past the check in setAt().
    n->fixed = fixed;
    n->objects.reserve(elements.size());
    for (auto& e : elements) {
        n->objects.push_back(stored(std::move(e), v.heap()));
    }
    return v;
}

Value Value::dictionary(bool weakKeys) {
    Value v = createIn(Kind::Dictionary, Value());
    static_cast<DictionaryNode*>(v.ref_.node)->weak = weakKeys;
    return v;
}

bool Value::isTypedObject() const noexcept {
    auto* o = asObject(node());
    return o && o->alias && !o->alias.text().empty();
}

// The default is returned for kinds with no number, including undefined and null, and for text
// that parseNumber() rejects.
double Value::asNumber(double def) const {
    switch (kind_) {
    case Kind::Number:
    case Kind::Date: // Number(date) is its time
        return num_;
    case Kind::Integer:
        return int_;
    case Kind::Boolean:
        return int_ ? 1.0 : 0.0;
    case Kind::String: {
        double d = 0;
        return parseNumber(str_, d) ? d : def;
    }
    default:
        return def;
    }
}

// Unlike asNumber(), this does not convert a date and returns the default for it.
std::int32_t Value::asInt(std::int32_t def) const {
    switch (kind_) {
    case Kind::Integer:
        return int_;
    case Kind::Boolean:
        return int_ ? 1 : 0;
    case Kind::Number:
        return platform::toInt32(num_);
    case Kind::String: {
        double d = 0;
        return parseNumber(str_, d) ? platform::toInt32(d) : def;
    }
    default:
        return def;
    }
}

std::uint32_t Value::asUint(std::uint32_t def) const {
    switch (kind_) {
    case Kind::Integer:
        // A negative integer wraps modulo 2^32, so -1 becomes 4294967295.
        return static_cast<std::uint32_t>(int_);
    case Kind::Boolean:
        return int_ ? 1u : 0u;
    case Kind::Number:
        return platform::toUint32(num_);
    case Kind::String: {
        double d = 0;
        return parseNumber(str_, d) ? platform::toUint32(d) : def;
    }
    default:
        return def;
    }
}

std::string Value::asString(const std::string& def) const {
    switch (kind_) {
    case Kind::String:
    case Kind::Xml:
    case Kind::XmlDocument:
        return str_;
    case Kind::Number:
        return numberToString(num_);
    case Kind::Integer:
        return std::to_string(int_);
    case Kind::Boolean:
        return int_ ? "true" : "false";
    default:
        return def;
    }
}

// The default applies to undefined and null only. NaN is false, and text is judged by length, so
// "false" and "0" are both true. Dates, XML and complex values are true whatever they contain.
bool Value::asBool(bool def) const {
    switch (kind_) {
    case Kind::Boolean:
    case Kind::Integer:
        return int_ != 0;
    case Kind::Number:
        return num_ != 0 && !std::isnan(num_);
    case Kind::String:
        return !str_.empty();
    case Kind::Undefined:
    case Kind::Null:
        return def;
    default:
        return true;
    }
}

const std::string& Value::xmlText() const noexcept {
    return isXml() ? str_ : EMPTY_STRING;
}

const std::string& Value::stringRef() const noexcept {
    return (kind_ == Kind::String || isXml()) ? str_ : EMPTY_STRING;
}

// The reference points into the node and sees later changes made through any handle to it. It is
// good only while the graph lives.
const std::vector<std::uint8_t>& Value::bytes() const noexcept {
    return kind_ == Kind::ByteArray ? static_cast<ByteArrayNode*>(node())->bytes : EMPTY_BYTES;
}

std::vector<std::uint8_t>& Value::mutableBytes() {
    if (kind_ != Kind::ByteArray) {
        throw TypeError(std::string("Not a byte array: ") + kindName(kind_));
    }
    return static_cast<ByteArrayNode*>(node())->bytes;
}

// On an array, a key that is an index within the dense part reads that element; any other key is
// looked up among the named members. Kinds without members and missing keys give undefined.
Value Value::get(std::string_view key) const {
    if (auto* a = asArray(node())) {
        std::size_t i = 0;
        if (parseIndex(key, i) && i < a->dense.size()) {
            return attached(a->dense[i]);
        }
    }
    auto* p = propsOf(node());
    if (!p) {
        return Value();
    }
    auto at = p->find(key);
    return at < 0 ? Value() : attached(p->items[static_cast<std::size_t>(at)].second);
}

bool Value::has(std::string_view key) const {
    if (auto* a = asArray(node())) {
        std::size_t i = 0;
        if (parseIndex(key, i) && i < a->dense.size()) {
            return true;
        }
    }
    auto* p = propsOf(node());
    return p && p->find(key) >= 0;
}

// On an array of three elements the key "3" appends, while "7" leaves a gap and so becomes a named
// member. setAt(7) would extend the dense part instead. Kinds other than arrays and objects throw.
Value& Value::set(std::string_view key, Value value) {
    if (auto* a = asArray(node())) {
        std::size_t i = 0;
        if (parseIndex(key, i) && i <= a->dense.size()) {
            return setAt(i, std::move(value));
        }
        putMember(a->props, key, stored(std::move(value), heap()));
        return *this;
    }
    auto* o = asObject(node());
    if (!o) {
        throw TypeError(std::string("Cannot set property ") + std::string(key) + " on " + kindName(kind_));
    }
    // A non-dynamic object counts all its members as sealed, so a new one raises the count to the
    // full size. Replacing a member changes nothing, and a dynamic object keeps the count it had.
    if (putMember(o->props, key, stored(std::move(value), heap())) && !o->dynamic) {
        o->sealed = o->props.items.size();
    }
    return *this;
}

// On an array the key is taken as a name even if it looks like an index, so "0" becomes a member
// and not the first element. Other kinds behave as in set().
Value& Value::setNamed(std::string_view key, Value value) {
    if (auto* a = asArray(node())) {
        putMember(a->props, key, stored(std::move(value), heap()));
        return *this;
    }
    return set(key, std::move(value));
}

// On an array this removes named members only and leaves the dense elements alone.
bool Value::remove(std::string_view key) {
    auto* o = asObject(node());
    if (o) {
        auto at = o->props.find(key);
        if (at < 0) {
            return false;
        }
        // Sealed members are the first ones in the list. With a, b, c and two of them sealed,
        // removing b leaves one sealed, while removing c leaves two.
        if (static_cast<std::size_t>(at) < o->sealed) {
            --o->sealed;
        }
        return o->props.erase(key);
    }
    auto* p = propsOf(node());
    return p && p->erase(key);
}

std::size_t Value::propertyCount() const noexcept {
    auto* p = propsOf(node());
    return p ? p->items.size() : 0;
}

const std::string& Value::keyAt(std::size_t index) const {
    auto* p = propsOf(node());
    return p && index < p->items.size() ? p->items[index].first.text() : EMPTY_STRING;
}

Value Value::valueAt(std::size_t index) const {
    auto* p = propsOf(node());
    return p && index < p->items.size() ? attached(p->items[index].second) : Value();
}

std::vector<std::string> Value::keys() const {
    std::vector<std::string> out;
    if (auto* p = propsOf(node())) {
        out.reserve(p->items.size());
        for (auto& [k, v] : p->items) {
            out.push_back(k.text());
        }
    }
    return out;
}

std::vector<std::pair<std::string, Value>> Value::properties() const {
    std::vector<std::pair<std::string, Value>> out;
    if (auto* p = propsOf(node())) {
        out.reserve(p->items.size());
        for (auto& [k, v] : p->items) {
            out.emplace_back(k.text(), attached(v));
        }
    }
    return out;
}

void Value::forEachProperty(const std::function<void(const std::string&, const Value&)>& fn) const {
    auto* p = propsOf(node());
    if (!p) {
        return;
    }
    // By index: the callback may add or remove members (the name is held for the call).
    for (std::size_t i = 0; i < p->items.size(); ++i) {
        // Both the value and the name are copied out before the call, since a callback that adds a
        // member may move the list's storage. The size is read again on each pass, so added
        // members are visited too.
        Value v = attached(p->items[i].second);
        detail::NameRef name = p->items[i].first;
        fn(name.text(), v);
    }
}

// Counts elements only. Named members are counted by propertyCount() and dictionary entries by
// dictSize(), so an object or a dictionary gives 0 here.
std::size_t Value::size() const noexcept {
    if (auto* a = asArray(node())) {
        return a->dense.size();
    }
    if (auto* v = asVector(node())) {
        return v->kind == Kind::VectorObject ? v->objects.size() : v->numbers.size();
    }
    if (kind_ == Kind::ByteArray) {
        return static_cast<ByteArrayNode*>(node())->bytes.size();
    }
    return 0;
}

// An index past the end gives undefined and does not throw.
Value Value::at(std::size_t index) const {
    if (auto* a = asArray(node())) {
        return index < a->dense.size() ? attached(a->dense[index]) : Value();
    }
    if (auto* v = asVector(node())) {
        if (v->kind == Kind::VectorObject) {
            return index < v->objects.size() ? attached(v->objects[index]) : Value();
        }
        if (index >= v->numbers.size()) {
            return Value();
        }
        double d = v->numbers[index];
        if (v->kind == Kind::VectorInt) {
            return Value::integer(static_cast<std::int32_t>(d));
        }
        if (v->kind == Kind::VectorUint) {
            return Value(static_cast<std::uint32_t>(d));
        }
        return Value(d);
    }
    if (kind_ == Kind::ByteArray) {
        auto& b = static_cast<ByteArrayNode*>(node())->bytes;
        return index < b.size() ? Value::integer(b[index]) : Value();
    }
    return Value();
}

// Each kind treats the end differently: arrays and byte arrays grow to reach any index, a vector
// accepts at most the index just past its end, and all other kinds throw.
Value& Value::setAt(std::size_t index, Value value) {
    if (auto* a = asArray(node())) {
        if (index >= a->dense.size()) {
            // Elements between the old end and the new one become default values: setting 7 on
            // three elements fills 3 to 6.
            a->dense.resize(index + 1);
        }
        a->dense[index] = stored(std::move(value), heap());
        return *this;
    }
    if (auto* v = asVector(node())) {
        std::size_t n = v->kind == Kind::VectorObject ? v->objects.size() : v->numbers.size();
        // With three elements, index 3 appends and 4 throws; on a fixed vector 3 throws as well.
        if (index >= n && (v->fixed || index > n)) {
            throw RangeError(
                "The index " + std::to_string(index) + " is out of range " + std::to_string(n) + ".", 1125);
        }
        if (v->kind == Kind::VectorObject) {
            if (index == n) {
                v->objects.emplace_back();
            }
            v->objects[index] = stored(std::move(value), heap());
        } else {
            // Converting on the way in keeps the stored doubles within the element type's range,
            // which the casts in at() depend on. For a double vector, a value that is no number
            // becomes NaN.
            double d = v->kind == Kind::VectorInt    ? static_cast<double>(value.asInt())
                       : v->kind == Kind::VectorUint ? static_cast<double>(value.asUint())
                                                     : value.asNumber(std::nan(""));
            if (index == n) {
                v->numbers.push_back(d);
            } else {
                v->numbers.set(index, d);
            }
        }
        return *this;
    }
    if (kind_ == Kind::ByteArray) {
        auto& b = static_cast<ByteArrayNode*>(node())->bytes;
        if (index >= b.size()) {
            b.resize(index + 1, 0);
        }
        // Keeps the low eight bits: 300 is stored as 44 and -1 as 255.
        b[index] = static_cast<std::uint8_t>(value.asUint());
        return *this;
    }
    throw TypeError(std::string("Cannot set an element on ") + kindName(kind_));
}

// For a kind without elements size() is 0, so the call ends in the TypeError of setAt().
Value& Value::push(Value value) {
    return setAt(size(), std::move(value));
}

void Value::reserve(std::size_t count) {
    if (auto* a = asArray(node())) {
        a->dense.reserve(count);
    } else if (auto* v = asVector(node())) {
        if (v->kind == Kind::VectorObject) {
            v->objects.reserve(count);
        } else {
            v->numbers.reserve(count);
        }
    } else if (kind_ == Kind::ByteArray) {
        static_cast<ByteArrayNode*>(node())->bytes.reserve(count);
    }
}

const std::vector<double>& Value::numberElements() const noexcept {
    auto* v = asVector(node());
    return v && v->kind != Kind::VectorObject ? v->numbers.asVector() : EMPTY_NUMBERS;
}

const std::string& Value::alias() const noexcept {
    auto* o = asObject(node());
    return o && o->alias ? o->alias.text() : EMPTY_STRING;
}

Value& Value::setAlias(std::string alias) {
    auto* o = asObject(node());
    if (!o) {
        throw TypeError(std::string("Only objects have an alias, not ") + kindName(kind_));
    }
    // An empty alias clears the name reference, so the object stops being a typed one.
    o->alias = alias.empty() ? detail::NameRef() : detail::NameRef::of(alias);
    return *this;
}

bool Value::isDynamic() const noexcept {
    auto* o = asObject(node());
    return o && o->dynamic;
}

std::size_t Value::sealedCount() const noexcept {
    auto* o = asObject(node());
    // setTraits() stores its count unchecked, so it is limited here to the members that exist.
    return o ? std::min(o->sealed, o->props.items.size()) : 0;
}

bool Value::isExternalizable() const noexcept {
    auto* o = asObject(node());
    return o && o->externalizable;
}

// The sealed count is overwritten as given. A later new member on a non-dynamic object sets it
// again to the member count.
Value& Value::setTraits(bool dynamic, std::size_t sealedCount, bool externalizable) {
    auto* o = asObject(node());
    if (!o) {
        throw TypeError(std::string("Only objects have traits, not ") + kindName(kind_));
    }
    o->dynamic = dynamic;
    o->sealed = sealedCount;
    o->externalizable = externalizable;
    return *this;
}

bool Value::isEcmaArray() const noexcept {
    auto* a = asArray(node());
    // Named members alone make an array count as ECMA, so after setEcmaArray(false) this still
    // returns true while there are any.
    return a && (a->ecma || !a->props.items.empty());
}

Value& Value::setEcmaArray(bool ecma) {
    if (auto* a = asArray(node())) {
        a->ecma = ecma;
        return *this;
    }
    throw TypeError(std::string("Not an array: ") + kindName(kind_));
}

Value& Value::setVectorTypeName(std::string typeName) {
    if (auto* v = asVector(node())) {
        v->typeName = std::move(typeName);
        return *this;
    }
    throw TypeError(std::string("Not a vector: ") + kindName(kind_));
}

Value& Value::setWeakKeys(bool weak) {
    if (auto* d = asDict(node())) {
        d->weak = weak;
        return *this;
    }
    throw TypeError(std::string("Not a dictionary: ") + kindName(kind_));
}

bool Value::isFixed() const noexcept {
    auto* v = asVector(node());
    return v && v->fixed;
}

Value& Value::setFixed(bool fixed) {
    if (auto* v = asVector(node())) {
        v->fixed = fixed;
        return *this;
    }
    throw TypeError(std::string("Only vectors are fixed, not ") + kindName(kind_));
}

const std::string& Value::vectorTypeName() const noexcept {
    auto* v = asVector(node());
    return v ? v->typeName : EMPTY_STRING;
}

bool Value::weakKeys() const noexcept {
    auto* d = asDict(node());
    return d && d->weak;
}

namespace {

// A string that is equal for two keys exactly when `==` holds; NaN has none (it equals nothing).
bool dictKey(const Value& key, std::string& out) {
    // The first character keeps kinds apart, so the text "1" and the boolean true cannot meet
    // although both append a 1.
    char tag = static_cast<char>('A' + static_cast<int>(key.kind()));
    out.assign(1, tag);
    if (key.isNumber() || key.isDate()) {
        double d = key.isDate() ? key.dateMs() : key.asNumber();
        if (std::isnan(d)) {
            return false;
        }
        if (d == 0) {
            // Both zeros compare equal but differ in their sign bit, and the bytes are what goes
            // into the key.
            d = 0; // -0 == 0
        }
        // Every value that isNumber() accepts shares one tag, whatever its kind, because ==
        // compares such values by number. An integer 1 and a number 1.0 therefore find the same
        // entry.
        if (key.isNumber()) {
            out.assign(1, 'n');
        }
        out.append(reinterpret_cast<const char*>(&d), sizeof d);
    } else if (key.isComplex()) {
        // Complex keys match by node address, as == does, and not by content.
        const void* p = key.identity();
        out.append(reinterpret_cast<const char*>(&p), sizeof p);
    } else if (key.isBoolean()) {
        out += key.asBool() ? '1' : '0';
    } else {
        out += key.stringRef();
    }
    return true;
}

} // namespace

Value Value::dictGet(const Value& key) const {
    auto* d = asDict(node());
    std::string k;
    if (!d || !dictKey(key, k)) {
        return Value();
    }
    auto it = d->index.find(k);
    return it == d->index.end() ? Value() : attached(d->entries[it->second].second);
}

// An existing key keeps its position and its stored key, and only the value changes. A NaN key
// never matches, so each call with one appends another entry, which can be reached by position but
// not by dictGet().
Value& Value::dictSet(Value key, Value value) {
    auto* d = asDict(node());
    if (!d) {
        throw TypeError(std::string("Not a dictionary: ") + kindName(kind_));
    }
    std::string k;
    // The lookup text is built before key is moved from below.
    bool indexed = dictKey(key, k);
    if (indexed) {
        auto it = d->index.find(k);
        if (it != d->index.end()) {
            d->entries[it->second].second = stored(std::move(value), heap());
            return *this;
        }
    }
    Value sk = stored(std::move(key), heap());
    Value sv = stored(std::move(value), heap());
    d->entries.emplace_back(std::move(sk), std::move(sv));
    if (indexed) {
        // The index holds positions in entries, so whatever shifts entries must also renew the
        // index.
        d->index.emplace(std::move(k), d->entries.size() - 1);
    }
    return *this;
}

bool Value::dictRemove(const Value& key) {
    auto* d = asDict(node());
    std::string k;
    if (!d || !dictKey(key, k)) {
        return false;
    }
    auto it = d->index.find(k);
    if (it == d->index.end()) {
        return false;
    }
    d->entries.erase(d->entries.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Erasing moves every later entry down by one: after removing the second of three, the third
    // is at position 1 and not 2. The index is rebuilt in full, so a removal costs time in
    // proportion to the dictionary's size.
    d->index.clear();
    std::string rk;
    for (std::size_t i = 0; i < d->entries.size(); ++i) {
        if (dictKey(d->entries[i].first, rk)) {
            d->index.emplace(rk, i);
        }
    }
    return true;
}

std::size_t Value::dictSize() const noexcept {
    auto* d = asDict(node());
    return d ? d->entries.size() : 0;
}

Value Value::dictKeyAt(std::size_t index) const {
    auto* d = asDict(node());
    return d && index < d->entries.size() ? attached(d->entries[index].first) : Value();
}

Value Value::dictValueAt(std::size_t index) const {
    auto* d = asDict(node());
    return d && index < d->entries.size() ? attached(d->entries[index].second) : Value();
}

// Numbers compare by value across their kinds; otherwise the kinds must match. NaN equals nothing,
// dates compare by time without the timezone, and complex values are equal only if they are the
// same node. dictKey() must follow any change here.
bool Value::operator==(const Value& other) const noexcept {
    if (isNumber() && other.isNumber()) {
        return asNumber() == other.asNumber();
    }
    if (kind_ != other.kind_) {
        return false;
    }
    switch (kind_) {
    case Kind::Undefined:
    case Kind::Null:
        return true;
    case Kind::Boolean:
        return int_ == other.int_;
    case Kind::String:
    case Kind::Xml:
    case Kind::XmlDocument:
        return str_ == other.str_;
    case Kind::Date:
        return num_ == other.num_;
    default:
        return ref_.node == other.ref_.node;
    }
}

namespace {

struct DeepCompare {
    std::set<std::pair<const void*, const void*>> seen;

    bool eq(const Value& a, const Value& b) {
        if (a.isNumber() && b.isNumber()) {
            double x = a.asNumber();
            double y = b.asNumber();
            return x == y || (std::isnan(x) && std::isnan(y));
        }
        if (a.kind() != b.kind()) {
            return false;
        }
        if (!a.isComplex()) {
            if (a.isDate()) {
                // An invalid date (NaN time) equals another invalid date.
                bool sameTime =
                    a.dateMs() == b.dateMs() || (std::isnan(a.dateMs()) && std::isnan(b.dateMs()));
                return sameTime && a.dateTimezone() == b.dateTimezone();
            }
            return a == b;
        }
        // The pair is noted before its content is compared, so a cycle comes back to it and stops.
        // Taking a repeated pair as equal is sound: if it differed anywhere, its first visit
        // returns false, and every false ends the whole comparison.
        if (!seen.insert({a.identity(), b.identity()}).second) {
            return true;
        }
        // Equal counts are checked first, so the loops below can index both sides with one bound.
        if (a.propertyCount() != b.propertyCount() || a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.propertyCount(); ++i) {
            // Members are compared by position, so the same members in another order are not
            // equal. Dictionary entries are treated likewise.
            if (a.keyAt(i) != b.keyAt(i) || !eq(a.valueAt(i), b.valueAt(i))) {
                return false;
            }
        }
        switch (a.kind()) {
        case Kind::ByteArray:
            return a.bytes() == b.bytes();
        case Kind::Object:
            return a.alias() == b.alias() && a.isDynamic() == b.isDynamic() &&
                   a.sealedCount() == b.sealedCount() && a.isExternalizable() == b.isExternalizable();
        case Kind::Dictionary:
            if (a.dictSize() != b.dictSize() || a.weakKeys() != b.weakKeys()) {
                return false;
            }
            for (std::size_t i = 0; i < a.dictSize(); ++i) {
                if (!eq(a.dictKeyAt(i), b.dictKeyAt(i)) || !eq(a.dictValueAt(i), b.dictValueAt(i))) {
                    return false;
                }
            }
            return true;
        default:
            break;
        }
        if (a.isVector() && (a.isFixed() != b.isFixed() || a.vectorTypeName() != b.vectorTypeName())) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!eq(a.at(i), b.at(i))) {
                return false;
            }
        }
        return true;
    }
};

// Copies a graph and keeps its shape: a node reached twice is copied once, and both places refer
// to that copy.
struct Cloner {
    Value anchor;
    std::map<const void*, Value> done;

    Value copy(const Value& v) {
        if (!v.isComplex()) {
            return v;
        }
        auto it = done.find(v.identity());
        if (it != done.end()) {
            return it->second;
        }
        Value out = Value::createIn(v.kind(), anchor);
        // The first node copied fixes the heap, and all later ones are created in it, so linking
        // the copies needs no joining of heaps.
        if (anchor.isUndefined()) {
            anchor = out;
        }
        // The copy is entered while still empty, before its content is copied. A cycle leading
        // back to v then finds it here, where the recursion would otherwise not end.
        done.emplace(v.identity(), out);
        switch (v.kind()) {
        case Kind::ByteArray:
            out.mutableBytes() = v.bytes();
            break;
        case Kind::Object:
            out.setAlias(v.alias());
            // The object is dynamic while it is filled, so set() leaves the sealed count alone.
            // The real traits follow once the members are in.
            out.setTraits(true, 0, false);
            for (std::size_t i = 0; i < v.propertyCount(); ++i) {
                out.set(v.keyAt(i), copy(v.valueAt(i)));
            }
            out.setTraits(v.isDynamic(), v.sealedCount(), v.isExternalizable());
            break;
        case Kind::Array:
            for (std::size_t i = 0; i < v.size(); ++i) {
                out.push(copy(v.at(i)));
            }
            for (std::size_t i = 0; i < v.propertyCount(); ++i) {
                out.set(v.keyAt(i), copy(v.valueAt(i)));
            }
            // Matters when the source has the flag but the copy got no named member; with members
            // the copy already counts as ECMA.
            if (v.isEcmaArray() && !out.isEcmaArray()) {
                static_cast<ArrayNode*>(const_cast<void*>(out.identity()))->ecma = true;
            }
            break;
        case Kind::Dictionary:
            for (std::size_t i = 0; i < v.dictSize(); ++i) {
                out.dictSet(copy(v.dictKeyAt(i)), copy(v.dictValueAt(i)));
            }
            break;
        default: { // vectors
            auto* dst = static_cast<VectorNode*>(const_cast<void*>(out.identity()));
            auto* src = static_cast<const VectorNode*>(v.identity());
            dst->typeName = src->typeName;
            // Only one of the two stores is in use for a given kind, so either this copy or the
            // loop below has nothing to do.
            dst->numbers.append(src->numbers.data(), src->numbers.data() + src->numbers.size());
            for (std::size_t i = 0; i < src->objects.size(); ++i) {
                out.push(copy(v.at(i)));
            }
            // Must come last, since push() goes through setAt(), which refuses to extend a fixed
            // vector.
            dst->fixed = src->fixed;
            break;
        }
        }
        return out;
    }
};

// Appends a readable form to out. path holds just the nodes being printed at the moment, from the
// root down to v.
void debugString(const Value& v, std::string& out, std::set<const void*>& path) {
    switch (v.kind()) {
    case Kind::Undefined:
        out += "undefined";
        return;
    case Kind::Null:
        out += "null";
        return;
    case Kind::String:
        out += '"';
        out += v.stringRef();
        out += '"';
        return;
    case Kind::Date:
        out += "Date(" + numberToString(v.dateMs()) + ")";
        return;
    case Kind::Xml:
    case Kind::XmlDocument:
        out += "XML(" + v.xmlText() + ")";
        return;
    case Kind::ByteArray:
        out += "ByteArray(" + std::to_string(v.size()) + ")";
        return;
    default:
        break;
    }
    // Numbers, integers and booleans are what is left of the simple kinds here.
    if (!v.isComplex()) {
        out += v.asString();
        return;
    }
    // An object whose member self is itself prints as {self: <cycle>}.
    if (!path.insert(v.identity()).second) {
        out += "<cycle>";
        return;
    }
    if (v.isObject()) {
        out += v.alias().empty() ? "{" : v.alias() + "{";
        for (std::size_t i = 0; i < v.propertyCount(); ++i) {
            out += i ? ", " : "";
            out += v.keyAt(i) + ": ";
            debugString(v.valueAt(i), out, path);
        }
        out += "}";
    } else if (v.isDictionary()) {
        out += "Dictionary{";
        for (std::size_t i = 0; i < v.dictSize(); ++i) {
            out += i ? ", " : "";
            debugString(v.dictKeyAt(i), out, path);
            out += ": ";
            debugString(v.dictValueAt(i), out, path);
        }
        out += "}";
    } else {
        out += v.isVector() ? std::string("Vector.<") + kindName(v.kind()) + ">[" : "[";
        for (std::size_t i = 0; i < v.size(); ++i) {
            out += i ? ", " : "";
            debugString(v.at(i), out, path);
        }
        for (std::size_t i = 0; i < v.propertyCount(); ++i) {
            // Named members follow the elements in the same list, as in [1, 2, name: 3], so the
            // first one needs a comma only when elements came before it.
            out += (i || v.size()) ? ", " : "";
            out += v.keyAt(i) + ": ";
            debugString(v.valueAt(i), out, path);
        }
        out += "]";
    }
    // Leaving the node takes it off the path, so one shared by two members is printed in full both
    // times, and only a real cycle is cut short.
    path.erase(v.identity());
}

} // namespace

std::size_t Value::liveNodeCount() noexcept {
    return detail::liveNodes;
}

bool Value::deepEquals(const Value& other) const {
    DeepCompare c;
    return c.eq(*this, other);
}

Value Value::clone() const {
    Cloner c;
    return c.copy(*this);
}

std::string Value::toDebugString() const {
    std::string out;
    std::set<const void*> path;
    debugString(*this, out, path);
    return out;
}

} // namespace platform::amf

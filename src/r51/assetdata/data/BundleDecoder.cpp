/*
 * Builds linked asset records from a decoded AMF3 graph by recursive descent. decodeRoot reads the
 * metadata, then sends the root tree and each named symbol through node, which creates a record by
 * alias and has linkNode fill in children, collision shapes, frame changes or filters; frames that
 * add a child lead back into node. Two members are shared by the whole descent: done_ maps
 * finished values to their records, so sharing survives, and path_ holds the ancestors still being
 * built, which exposes cycles. Tree sizes are checked after linking, because the count needs
 * finished, acyclic records.
 */
#include "r51/assetdata/data/BundleDecoder.h"

#include <algorithm>

#include "r51/assetdata/data/AnimatedAssetData.h"
#include "r51/assetdata/data/TextFieldAssetData.h"

using platform::amf::Value;

namespace r51::assetdata::data {

namespace {

// Entries of a dictionary (the format's kind) or of an anonymous object (what a writer without
// dictionaries sends), keyed by their text.
template <class Fn> void forEachEntry(const Value& dict, Fn&& fn) {
    // A value that is neither form runs nothing, so an absent dictionary reads the same as an
    // empty one.
    if (dict.isDictionary()) {
        for (std::size_t i = 0; i < dict.dictSize(); ++i) {
            fn(dict.dictKeyAt(i).asString(), dict.dictValueAt(i));
        }
    } else if (dict.isObject()) {
        for (std::size_t i = 0; i < dict.propertyCount(); ++i) {
            fn(dict.keyAt(i), dict.valueAt(i));
        }
    }
}

template <class Fn> void forEachElement(const Value& list, Fn&& fn) {
    if (list.isArray() || list.isVector()) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            fn(list.at(i));
        }
    }
}

// Cuts at whichever separator comes last, so both spellings of a qualified name give the bare type
// name: "flash.filters.BlurFilter" and "flash.filters::BlurFilter" both become "BlurFilter". An
// alias without a separator is returned whole.
std::string lastPart(const std::string& alias) {
    auto dot = alias.rfind('.');
    auto colon = alias.rfind(':');
    std::size_t cut = std::string::npos;
    if (dot != std::string::npos) {
        cut = dot;
    }
    if (colon != std::string::npos && (cut == std::string::npos || colon > cut)) {
        cut = colon;
    }
    return cut == std::string::npos ? alias : alias.substr(cut + 1);
}

// Appearances of the subtree, saturated at `cap`; each shared node is counted once per call of its
// own (memo), so the walk is linear in the records however often they are shared.
std::uint64_t appearances(const AssetData* n, std::unordered_map<const AssetData*, std::uint64_t>& memo,
                          std::uint64_t cap) {
    if (n == nullptr) {
        return 0;
    }
    if (auto it = memo.find(n); it != memo.end()) {
        return it->second;
    }
    // A node counts itself plus its children and the nodes its frames add. If a root lists one
    // shared node twice and that node has a single leaf, the leaf is 1, the shared node 2 and the
    // root 1 + 2 + 2 = 5, although only three records exist.
    std::uint64_t total = 1;
    auto addUp = [&](const AssetData* child) {
        // Clamping at every addition keeps both operands at or below cap, so the sum cannot
        // overflow however much the sharing multiplies.
        total = std::min(cap, total + appearances(child, memo, cap));
    };
    for (const auto& child : n->_children) {
        addUp(child.get());
    }
    if (const auto* clip = dynamic_cast<const AnimatedAssetData*>(n)) {
        for (const auto& frame : clip->_frameChildrenChanges) {
            for (const auto& change : frame) {
                if (const auto* add = dynamic_cast<const AddChildFrameModification*>(change.get())) {
                    addUp(add->_assetData.get());
                }
            }
        }
    }
    memo[n] = total;
    return total;
}

} // namespace

void BundleDecoder::checkTreeSize(const AssetDataPtr& root, const std::string& what) {
    std::unordered_map<const AssetData*, std::uint64_t> memo;
    // The cap is one above the limit, so a saturated count still compares as too large: 262144
    // appearances pass, 262145 are refused. The memo is local because its counts hold for this cap
    // only.
    if (appearances(root.get(), memo, MAX_TREE_NODES + 1) > MAX_TREE_NODES) {
        throw BundleFormatError(what + " stands for more than " + std::to_string(MAX_TREE_NODES) + " nodes");
    }
}

std::shared_ptr<AssetMetaData> BundleDecoder::decodeRoot(const Value& root) {
    if (!root.isObject()) {
        return nullptr;
    }
    auto meta = std::make_shared<AssetMetaData>();
    meta->readFrom(root);
    meta->rootAssetData = node(root.get("rootAssetData"));
    // Symbols go through the same done_ map as the root tree, so a symbol that is also placed in
    // that tree is the same record in both. A value that gives no node leaves its name out of the
    // dictionary instead of storing null.
    forEachEntry(root.get("assetDataDict"), [&](const std::string& name, const Value& v) {
        if (auto n = node(v)) {
            meta->assetDataDict[name] = n;
        }
    });
    checkTreeSize(meta->rootAssetData, "rootAssetData");
    // Each symbol is measured on its own; the limit applies to one tree, not to the sum of them.
    for (const auto& [name, symbol] : meta->assetDataDict) {
        checkTreeSize(symbol, "symbol \"" + name + "\"");
    }
    forEachEntry(root.get("imageContourDataDict"), [&](const std::string& name, const Value& v) {
        if (auto grid = ImageContourData::from(v)) {
            meta->imageContourDataDict[name] = grid;
        }
    });
    return meta;
}

AssetDataPtr BundleDecoder::node(const Value& value) {
    if (!value.isObject()) {
        return nullptr;
    }
    const void* id = value.identity();
    // Finished nodes are looked up before the ancestor test. A second parent therefore gets the
    // existing record, and only a node still under construction counts as a cycle.
    if (auto it = done_.find(id); it != done_.end()) {
        return it->second;
    }
    if (path_.count(id) != 0) {
        throw BundleFormatError("node \"" + value.get("_name").asString() +
                                "\" appears among its own descendants");
    }
    const std::string& alias = value.alias();
    AssetDataPtr out;
    if (alias == AnimatedAssetData::ALIAS) {
        out = std::make_shared<AnimatedAssetData>();
    } else if (alias == TextFieldAssetData::ALIAS) {
        out = std::make_shared<TextFieldAssetData>();
    } else if (alias == AssetData::ALIAS) {
        out = std::make_shared<AssetData>();
    } else {
        return nullptr;
    }
    // References can chain subtrees deeper than the AMF3 reader's own bound; every walk over the
    // records recurses, so the record tree has a bound of its own.
    if (path_.size() >= MAX_NODE_DEPTH) {
        throw BundleFormatError("bundle nodes nested deeper than " + std::to_string(MAX_NODE_DEPTH));
    }
    // The value stays in path_ while its fields and links are read, since that is when a
    // descendant could refer back to it. It moves to done_ only once fully linked.
    path_.insert(id);
    out->readFrom(value);
    // readFrom cannot fill the frame lists and filters: their FieldCodec specializations accept
    // the value and store nothing. linkNode supplies them here, where done_ and path_ are at hand.
    linkNode(*out, value);
    path_.erase(id);
    done_.emplace(id, out);
    return out;
}

void BundleDecoder::linkNode(AssetData& out, const Value& value) {
    // Order is kept, but unusable entries are skipped, so a child's position can be lower than in
    // the bundle: with entries A, an unknown kind and B, B ends up at index 1.
    forEachElement(value.get("_children"), [&](const Value& v) {
        if (auto child = node(v)) {
            out._children.push_back(child);
        }
    });
    forEachEntry(value.get("_collisionData"), [&](const std::string& name, const Value& v) {
        if (auto shape = CollisonObjectContourData::from(v)) {
            out._collisionData[name] = shape;
        }
    });
    if (auto* clip = dynamic_cast<AnimatedAssetData*>(&out)) {
        clip->_frameChildrenChanges = frames(value.get("_frameChildrenChanges"));
        clip->_frameSelfChanges = frames(value.get("_frameSelfChanges"));
    } else if (auto* text = dynamic_cast<TextFieldAssetData*>(&out)) {
        forEachElement(value.get("nativeFilters"), [&](const Value& v) {
            if (!v.isObject()) {
                return;
            }
            auto filter = BitmapFilterData::from(v);
            // BitmapFilterData::scale chooses its behaviour by this short name and writes its
            // results into source, so both must be set here; neither is in the filter's field
            // table.
            filter->className = lastPart(v.alias());
            filter->source = v;
            text->nativeFilters.push_back(filter);
        });
    }
}

FrameChangeList BundleDecoder::frames(const Value& list) {
    FrameChangeList out;
    forEachElement(list, [&](const Value& frame) {
        std::vector<FrameModificationPtr> changes;
        forEachElement(frame, [&](const Value& v) {
            if (auto m = modification(v)) {
                changes.push_back(m);
            }
        });
        // A list is pushed even when the frame is empty or not a list at all. Dropping it would
        // shift the later frames onto the wrong index.
        out.push_back(std::move(changes));
    });
    return out;
}

FrameModificationPtr BundleDecoder::modification(const Value& value) {
    if (!value.isObject()) {
        return nullptr;
    }
    const std::string& alias = value.alias();
    FrameModificationPtr out;
    if (alias == AddChildFrameModification::ALIAS) {
        auto add = std::make_shared<AddChildFrameModification>();
        add->readFrom(value);
        // An added child can itself be a clip, so this recursion takes part in the cycle and depth
        // checks. When the value is no usable node, the modification is still kept with a null
        // _assetData.
        add->_assetData = node(value.get("_assetData"));
        return add;
    }
    if (alias == RemoveChildFrameModification::ALIAS) {
        out = std::make_shared<RemoveChildFrameModification>();
    } else if (alias == NewAlphaFrameModification::ALIAS) {
        out = std::make_shared<NewAlphaFrameModification>();
    } else if (alias == NewTransformationFrameModification::ALIAS) {
        out = std::make_shared<NewTransformationFrameModification>();
    } else if (alias == FrameModification::ALIAS) {
        out = std::make_shared<FrameModification>();
    } else {
        return nullptr;
    }
    out->readFrom(value);
    return out;
}

} // namespace r51::assetdata::data

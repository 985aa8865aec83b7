/*
 * Rescales display trees in place, gathers their image keys, and gives the node and frame change
 * records their field tables and encoders. Both tree walks are recursive virtual calls that share
 * one visited set per top-level call, so shared nodes are handled once. An override only looks
 * itself up in that set and leaves the marking to the base step it calls first. The codecs at the
 * end write linked members by asking each record to encode itself.
 */
#include "r51/assetdata/data/AssetData.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "r51/assetdata/data/AnimatedAssetData.h"
#include "r51/assetdata/data/FrameModification.h"
#include "r51/assetdata/data/TextFieldAssetData.h"

using platform::amf::Value;

namespace r51::assetdata::data {

// Goes through Value because a plain C++ cast of NaN or an out-of-range double is undefined.
std::int32_t toRuntimeInt(double value) {
    return Value(value).asInt();
}

const platform::amf::RecordFields<AssetData>& AssetData::fields() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const platform::amf::RecordFields<AssetData> table = [] {
        platform::amf::RecordFields<AssetData> t;
        appendFields(t);
        return t;
    }();
    return table;
}

void AssetData::scaleData(double scaleX, double scaleY) {
    // The virtual call picks the default by the node's real kind, even through a base pointer.
    scaleData(scaleX, scaleY, defaultScaleChildren());
}

void AssetData::scaleData(double scaleX, double scaleY, bool scaleChildren) {
    // The set lives for one call only, so separate calls add up: scaling by 2 twice gives 4 times
    // the size.
    Visited visited;
    scaleTree(scaleX, scaleY, scaleChildren, visited);
}

void AssetData::scaleOwn(double scaleX, double scaleY) {
    _drift.x *= scaleX;
    _drift.y *= scaleY;
    _position.x *= scaleX;
    _position.y *= scaleY;
    // Only the translation is a length; the matrix's other members are ratios and keep their
    // values.
    if (_transformMatrix) {
        _transformMatrix->tx *= scaleX;
        _transformMatrix->ty *= scaleY;
    }
    if (scale9Grid) {
        scale9Grid->x *= scaleX;
        scale9Grid->width *= scaleX;
        scale9Grid->y *= scaleY;
        scale9Grid->height *= scaleY;
    }
}

void AssetData::scaleTree(double scaleX, double scaleY, bool scaleChildren, Visited& visited) {
    // Marking the node before going down makes a second meeting a no-op. The first visit therefore
    // also settles whether the children are scaled.
    if (!visited.insert(this).second) {
        return;
    }
    scaleOwn(scaleX, scaleY);
    if (scaleChildren) {
        for (const auto& child : _children) {
            if (child) {
                // Passes true on, so an animated or text child reached this way scales its own
                // children too, whatever its kind's default says.
                child->scaleTree(scaleX, scaleY, true, visited);
            }
        }
    }
    // Shapes come last, as the format orders the steps. A shared shape is scaled once per node that
    // holds it, as the format has it: shapes are values of their node.
    for (auto& [name, shape] : _collisionData) {
        if (!shape) {
            continue;
        }
        shape->_contourStartX *= scaleX;
        shape->_contourStartY *= scaleY;
        if (shape->_contourData) {
            // The grid size is a single number, so the horizontal factor alone applies, and the
            // fraction is cut: 5 at 1.5 gives 7.
            shape->_contourData->pixelGridSize = toRuntimeInt(shape->_contourData->pixelGridSize * scaleX);
        }
    }
}

void AssetData::collectImageKeys(std::vector<std::string>& list, Visited& visited) const {
    if (!visited.insert(this).second) {
        return;
    }
    // The search covers keys the caller passed in as well: a list holding "a" and nodes with "a"
    // and "b" end as "a", "b".
    if (!_imageKey.empty() && std::find(list.begin(), list.end(), _imageKey) == list.end()) {
        list.push_back(_imageKey);
    }
    for (const auto& child : _children) {
        if (child) {
            child->collectImageKeys(list, visited);
        }
    }
}

// The list is taken by value, so the caller's own list stays unchanged unless it is moved in.
std::vector<std::string> AssetData::getImageKeys(std::vector<std::string> list) const {
    Visited visited;
    collectImageKeys(list, visited);
    return list;
}

// --- animated nodes

const platform::amf::RecordFields<AnimatedAssetData>& AnimatedAssetData::fields() {
    static const platform::amf::RecordFields<AnimatedAssetData> table = [] {
        platform::amf::RecordFields<AnimatedAssetData> t;
        // The shared members are registered against the derived type first, then the clip's own
        // follow.
        AssetData::appendFields(t);
        t.add("_fps", &AnimatedAssetData::_fps);
        t.add("_removedChildrenNamesForLoop", &AnimatedAssetData::_removedChildrenNamesForLoop);
        t.add("_frameChildrenChanges", &AnimatedAssetData::_frameChildrenChanges);
        t.add("_frameSelfChanges", &AnimatedAssetData::_frameSelfChanges);
        t.add("_frameLabels", &AnimatedAssetData::_frameLabels);
        t.add("_frameIndexes", &AnimatedAssetData::_frameIndexes);
        return t;
    }();
    return table;
}

void AnimatedAssetData::scaleTree(double scaleX, double scaleY, bool scaleChildren, Visited& visited) {
    // Looks up without inserting: the base step below inserts the node, and would return at once
    // if it were already there.
    if (visited.count(this) != 0) {
        return;
    }
    AssetData::scaleTree(scaleX, scaleY, scaleChildren, visited);
    // One index walks both lists below, so they must have the same length. The check follows the
    // base step, so the node's own lengths are already scaled when it throws.
    if (_frameChildrenChanges.size() != _frameSelfChanges.size()) {
        throw platform::Error("number of frames mismatch in scaleAnimatedAssetData");
    }
    for (std::size_t i = 0; i < _frameChildrenChanges.size(); ++i) {
        for (auto* list : {&_frameChildrenChanges[i], &_frameSelfChanges[i]}) {
            for (const auto& change : *list) {
                // A null entry fails both casts and is skipped, as are the kinds of change that
                // match neither.
                if (auto* add = dynamic_cast<AddChildFrameModification*>(change.get())) {
                    if (add->_assetData) {
                        // A node added by a frame starts from its own kind's default, not from the
                        // flag given to the clip. Sharing the visited set keeps a node that
                        // several frames add from being scaled again.
                        add->_assetData->scaleTree(scaleX, scaleY, add->_assetData->defaultScaleChildren(),
                                                   visited);
                    }
                } else if (auto* move = dynamic_cast<NewTransformationFrameModification*>(change.get())) {
                    if (move->_matrix) {
                        move->_matrix->tx *= scaleX;
                        move->_matrix->ty *= scaleY;
                    }
                }
            }
        }
    }
}

// The base step runs first, so keys of the node and its children come before those of nodes added
// by frames, which follow in frame order.
void AnimatedAssetData::collectImageKeys(std::vector<std::string>& list, Visited& visited) const {
    if (visited.count(this) != 0) {
        return;
    }
    AssetData::collectImageKeys(list, visited);
    for (const auto& frame : _frameChildrenChanges) {
        for (const auto& change : frame) {
            if (auto* add = dynamic_cast<const AddChildFrameModification*>(change.get())) {
                if (add->_assetData) {
                    add->_assetData->collectImageKeys(list, visited);
                }
            }
        }
    }
}

// --- text boxes

const platform::amf::RecordFields<TextFieldAssetData>& TextFieldAssetData::fields() {
    static const platform::amf::RecordFields<TextFieldAssetData> table = [] {
        platform::amf::RecordFields<TextFieldAssetData> t;
        AssetData::appendFields(t);
        t.add("defaultTextFormat", &TextFieldAssetData::defaultTextFormat);
        t.add("text", &TextFieldAssetData::text);
        t.add("width", &TextFieldAssetData::width);
        t.add("height", &TextFieldAssetData::height);
        t.add("nativeFilters", &TextFieldAssetData::nativeFilters);
        t.add("embedFonts", &TextFieldAssetData::embedFonts);
        return t;
    }();
    return table;
}

void TextFieldAssetData::readFrom(const Value& value) {
    AmfRecordBase::readFrom(value);
    // A zero on the diagonal is replaced by 1, so an unrotated box does not collapse to no width
    // or height. A missing matrix stays missing.
    if (_transformMatrix) {
        if (_transformMatrix->a == 0) {
            _transformMatrix->a = 1;
        }
        if (_transformMatrix->d == 0) {
            _transformMatrix->d = 1;
        }
    }
}

void TextFieldAssetData::scaleTree(double scaleX, double scaleY, bool scaleChildren, Visited& visited) {
    // As for clips, the base step does the marking, so this only tests.
    if (visited.count(this) != 0) {
        return;
    }
    AssetData::scaleTree(scaleX, scaleY, scaleChildren, visited);
    if (defaultTextFormat) {
        // The font size follows the horizontal factor and is cut to a whole number: 15 at 0.5
        // gives 7. Scaling back by 2 then gives 14, so the step is not reversible.
        defaultTextFormat->size = toRuntimeInt(defaultTextFormat->size * scaleX);
    }
    width *= scaleX;
    height *= scaleY;
    for (const auto& filter : nativeFilters) {
        if (filter) {
            filter->scale(scaleX, scaleY);
        }
    }
}

// --- frame modifications

const platform::amf::RecordFields<FrameModification>& FrameModification::fields() {
    static const platform::amf::RecordFields<FrameModification> table = [] {
        platform::amf::RecordFields<FrameModification> t;
        appendFields(t);
        return t;
    }();
    return table;
}

const platform::amf::RecordFields<AddChildFrameModification>& AddChildFrameModification::fields() {
    static const platform::amf::RecordFields<AddChildFrameModification> table = [] {
        platform::amf::RecordFields<AddChildFrameModification> t;
        FrameModification::appendFields(t);
        t.add("_assetData", &AddChildFrameModification::_assetData);
        return t;
    }();
    return table;
}

const platform::amf::RecordFields<RemoveChildFrameModification>& RemoveChildFrameModification::fields() {
    static const platform::amf::RecordFields<RemoveChildFrameModification> table = [] {
        platform::amf::RecordFields<RemoveChildFrameModification> t;
        // This kind registers no member beyond the base's.
        FrameModification::appendFields(t);
        return t;
    }();
    return table;
}

const platform::amf::RecordFields<NewAlphaFrameModification>& NewAlphaFrameModification::fields() {
    static const platform::amf::RecordFields<NewAlphaFrameModification> table = [] {
        platform::amf::RecordFields<NewAlphaFrameModification> t;
        FrameModification::appendFields(t);
        t.add("_alpha", &NewAlphaFrameModification::_alpha);
        return t;
    }();
    return table;
}

const platform::amf::RecordFields<NewTransformationFrameModification>&
NewTransformationFrameModification::fields() {
    static const platform::amf::RecordFields<NewTransformationFrameModification> table = [] {
        platform::amf::RecordFields<NewTransformationFrameModification> t;
        FrameModification::appendFields(t);
        t.add("_matrix", &NewTransformationFrameModification::_matrix);
        return t;
    }();
    return table;
}

} // namespace r51::assetdata::data

// --- writing linked members

namespace platform::amf {

using namespace r51::assetdata::data;

// Encoding recurses through the children's codecs, and ends because a node is never among its own
// descendants.
Value FieldCodec<AssetDataPtr>::toValue(const AssetDataPtr& v) {
    return v ? v->toValue() : Value(nullptr);
}

Value FieldCodec<AssetDataList>::toValue(const AssetDataList& v) {
    // The vector carries the base alias whatever kinds its elements are; null elements are written
    // too, so positions hold.
    Value out = Value::vectorObject(std::string(AssetData::ALIAS));
    for (const auto& n : v) {
        out.push(FieldCodec<AssetDataPtr>::toValue(n));
    }
    return out;
}

Value FieldCodec<CollisionDictionary>::toValue(const CollisionDictionary& v) {
    Value out = Value::dictionary();
    for (const auto& [k, shape] : v) {
        // A name without a shape is kept with a null value rather than dropped.
        out.dictSet(Value(k), shape ? shape->toValue() : Value(nullptr));
    }
    return out;
}

Value FieldCodec<FrameChangeList>::toValue(const FrameChangeList& v) {
    Value out = Value::array();
    for (const auto& frame : v) {
        // A frame without changes is written as null, so an entry's index still equals its frame
        // number. Three frames with changes only in the second give null, a vector, null.
        if (frame.empty()) {
            out.push(Value(nullptr));
            continue;
        }
        Value list = Value::vectorObject(std::string(FrameModification::ALIAS));
        for (const auto& m : frame) {
            list.push(m ? m->toValue() : Value(nullptr));
        }
        out.push(list);
    }
    return out;
}

Value FieldCodec<FilterList>::toValue(const FilterList& v) {
    Value out = Value::array();
    for (const auto& f : v) {
        // The filter as it arrived is preferred because it holds members this record does not; the
        // record's own fields are encoded only when there is no such object.
        out.push(f ? (f->source.isObject() ? f->source : f->toValue()) : Value(nullptr));
    }
    return out;
}

} // namespace platform::amf

/*
 * Dresses one kingdom's entry with its tile art and keeps labels, selected face, picture and lock
 * marks in step with the record and the selection. Until the art arrives `tile_` is null, so the
 * setters just store their values; `onAssetsArrived` then applies texts, selection and lock, in
 * that order. A later selection change that is let through clears the lock marks. `updateLayout`
 * measures what is in place and shifts it, so it relies on the base layout having run first.
 */
#include "vess/quests/ui/icons/IslandListIcon.h"

#include <algorithm>
#include <utility>

#include "backend/VO/IslandTypeVO.h"
#include "platform/amf/Value.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/ui/base/BaseIconImage.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButtonState.h"

namespace vess::quests::ui::icons {

namespace {

using vess::datatypes::VessAssetDescriptorEnum;

constexpr const char* LABEL = "label_tf";
constexpr const char* SELECTED_FACE = "_selectedBG";
// A text field's box is its text plus 2 points above and below.
constexpr double TEXT_GUTTERS = 4;

// A null child or one that is no container gives null, so callers can pass a `getChildByName`
// result straight in.
std::shared_ptr<platform::DisplayObjectContainer>
containerOf(const std::shared_ptr<platform::DisplayObject>& d) {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(d);
}

// The text shrunk into `room`, the field's box then as high as its lines: the layout centres the box,
// which must be the text for the text to be centred.
void fitText(r51core::ui::CustomTextField& field, const std::string& text, double room) {
    // Back to the full height first, because the previous call left the box cut down to its old
    // text.
    field.setHeight(room);
    field.setText(text);
    (void)vess::ui::GameText::shrinkTextSizeToTextHeight(field, room - TEXT_GUTTERS);
    // With a room of 40 the text may be 36 high: a text of 22 gets a box of 26, and one that
    // stayed at 38 is held to 40.
    field.setHeight(std::min(room, field.textHeight() + TEXT_GUTTERS));
}

// The authored field made a framework one, wrapped and shrunk into the height it was drawn with.
std::shared_ptr<r51core::ui::CustomTextField> fitLabel(platform::DisplayObjectContainer* parent,
                                                       const std::string& text, double& room) {
    // Null comes back when the parent or its text field is missing. `room` is written only once
    // the field is found, and the caller keeps it for refitting later texts.
    if (!parent) {
        return nullptr;
    }
    auto authored = std::dynamic_pointer_cast<platform::TextField>(parent->getChildByName(LABEL));
    if (!authored) {
        return nullptr;
    }
    // Taken from the authored field, since `fitText` changes the height of the new one and the
    // art's own height could not be read back from it.
    room = authored->height();
    auto field = vess::ui::GameText::createFromTextField(authored);
    if (!field) {
        return nullptr;
    }
    field->setMultiline(true);
    field->setWordWrap(true);
    fitText(*field, text, room);
    return field;
}

} // namespace

// The record is moved into the base, so the name has to come from `islandKey()` and not from the
// parameter, which is empty by then.
IslandListIcon::IslandListIcon(ConstructionKey key, Island islandTypeVO, bool useWideTiles)
    : QuestIcon(key, nullptr, std::move(islandTypeVO)), useWideTiles_(useWideTiles) {
    // Named by its kingdom, so that a script taps an entry by the kingdom's key.
    setName(islandKey());
}

// Both the download request and the later fetch ask here, so the tile fetched is the one that was
// requested.
const r51core::assets::AssetDescriptorPtr& IslandListIcon::tileAsset() const {
    return useWideTiles_ ? VessAssetDescriptorEnum::questBookLocationTile()
                         : VessAssetDescriptorEnum::sceneSelectorLocationTile();
}

bool IslandListIcon::isT4Entry() const {
    const auto& island = islandTypeVO();
    return island && island->additional_info && *island->additional_info == T4_INFO;
}

// The tier-4 test comes first, so such a record gets its own text even if it has a key. A null
// record, a missing key and an empty key all end at the world's title.
std::string IslandListIcon::labelText() const {
    const auto& texts = r51core::managers::I18nManager::instance();
    if (isT4Entry()) {
        return texts.getTextByKeyAndGroup("T4_INKLING_QUESTS", "quest_text");
    }
    if (const auto& island = islandTypeVO(); island && island->key && !island->key->empty()) {
        return island->text_title();
    }
    return texts.getTextByKeyAndGroup("WORLD_TITLE", "generic");
}

// Without a tile the new texts wait for `onAssetsArrived`. The lock is not judged again here.
void IslandListIcon::setIslandTypeVO(Island island) {
    QuestIcon::setIslandTypeVO(std::move(island));
    setName(islandKey());
    if (tile_) {
        applyLabels();
        invalidate();
    }
}

void IslandListIcon::addAssetsRequired() {
    QuestIcon::addAssetsRequired();
    addAssetToDownload(tileAsset());
    addAssetToDownload(VessAssetDescriptorEnum::questIconLockSymbol());
}

void IslandListIcon::onAssetsArrived() {
    QuestIcon::onAssetsArrived();
    tile_ = getClipAsset(tileAsset(), nullptr, false);
    if (tile_) {
        tile_->gotoAndStop(1);
        // Naming `Sprite` bypasses any override further down the hierarchy. Index 0 puts the tile
        // beneath the children already there.
        platform::Sprite::addChildAt(tile_, 0);
        if (auto face = tile_->getChildByName(SELECTED_FACE)) {
            // The tile draws its own selected face; the column's generic background would sit
            // behind it and show through.
            if (background_) {
                removeChildFromParent(background_);
            }
            // From here the inherited `background_` is the tile's own face. If the face is no
            // Sprite the cast gives null, and the tile serves as the size proxy below.
            background_ = std::dynamic_pointer_cast<platform::Sprite>(face);
            // Hidden to begin with; if `setSelected` below turns back because the kingdom has no
            // active quests, it stays so.
            face->setVisible(false);
        }
        setWidthAndHeightProxy(background_ ? std::static_pointer_cast<platform::DisplayObject>(background_)
                                           : std::static_pointer_cast<platform::DisplayObject>(tile_));
    }
    // Fetched but not yet a child: `applyLock` adds it, which is why the layout checks its parent.
    lockSymbol_ = getSpriteAsset(VessAssetDescriptorEnum::questIconLockSymbol(), nullptr, false);
    applyLabels();
    // Has to come before `applyLock`: `setSelected` ends by removing the lock marks, and would
    // strip an entry that had just been locked.
    setSelected(selected());
    applyLock();
}

void IslandListIcon::applyLabels() {
    if (!tile_) {
        return;
    }
    const std::string text = labelText();
    // The first call converts the authored field, later ones refit it to the height remembered
    // then. A field that could not be made is tried again on the next call.
    if (!label_) {
        label_ = fitLabel(tile_.get(), text, labelRoom_);
    } else {
        fitText(*label_, text, labelRoom_);
    }
    if (auto face = containerOf(tile_->getChildByName(SELECTED_FACE))) {
        if (!selectedLabel_) {
            selectedLabel_ = fitLabel(face.get(), text, selectedLabelRoom_);
        } else {
            fitText(*selectedLabel_, text, selectedLabelRoom_);
        }
    }
}

void IslandListIcon::applyLock() {
    if (vess::managers::islands::UserIslandManager::instance().ifIslandUnlocked(islandKey())) {
        return;
    }
    // Set even when the tile or symbol is missing, as `removeLockMarks` goes by this flag and
    // checks each part itself.
    locked_ = true;
    if (tile_) {
        tile_->setFilters({vess::ui::VessButtonState::darkenFilter()});
    }
    if (iconImage_) {
        iconImage_->setVisible(false);
    }
    if (lockSymbol_) {
        addChild(lockSymbol_);
    }
    auto variables = platform::amf::Value::object();
    const auto& island = islandTypeVO();
    variables.set("kingdom", platform::amf::Value(island ? island->text_title() : std::string()));
    tooltipText_ = r51core::managers::I18nManager::instance().getTextByKeyAndGroup(
        "TOOLTIP_TEXT_QUEST_UNLOCK", "tooltip", variables);
    // `shared_from_this` needs an owning shared pointer, so this method cannot be called from the
    // constructor.
    setToolTip(shared_from_this(), tooltipText_);
}

// Does not bring the picture back; `setSelected`, its caller, has already set the picture's
// visibility.
void IslandListIcon::removeLockMarks() {
    if (!locked_) {
        return;
    }
    locked_ = false;
    if (tile_) {
        tile_->setFilters({});
    }
    if (lockSymbol_) {
        removeChildFromParent(lockSymbol_);
    }
}

void IslandListIcon::setSelected(bool value) {
    // Before the art is in there is nothing to show yet; the arrival applies the state again.
    if (!tile_) {
        QuestIcon::setSelected(value);
        return;
    }
    // A kingdom without active quests ignores the change altogether: the base is not told, and a
    // locked entry keeps its marks.
    if (!managers::QuestManager::instance().ifQuestsActiveForIsland(islandKey())) {
        return;
    }
    QuestIcon::setSelected(value);
    // The picture gives way to the selected face and returns on deselection, which also undoes the
    // hiding done by `applyLock`.
    if (iconImage_) {
        iconImage_->setVisible(!value);
    }
    removeLockMarks();
}

void IslandListIcon::updateLayout() {
    QuestIcon::updateLayout();
    if (!tile_) {
        return;
    }
    if (iconImage_) {
        if (auto mark = tile_->getChildByName("imagePosition_mc")) {
            const auto box = mark->getBounds(this);
            const auto pic = iconImage_->getBounds(this);
            // Moves by the difference of the measured boxes, so the picture's origin need not be
            // its corner. Left edges meet, and so do bottoms: a mark at y 20, 60 high, and a
            // picture at y 5, 50 high, give 80 - 55, a shift of 25 down.
            iconImage_->setX(iconImage_->x() + box.x - pic.x);
            iconImage_->setY(iconImage_->y() + box.y + box.height - (pic.y + pic.height));
        }
    }
    if (auto bg = tile_->getChildByName("bg_mc")) {
        const auto box = bg->getBounds(this);
        const double raise = LABEL_RAISE * scaleFactor;
        for (const auto& field : {label_, selectedLabel_}) {
            if (!field || !field->parent()) {
                continue;
            }
            const auto own = field->getBounds(this);
            // With `bg_mc` at y 0 and 100 high, a label 30 high and a scale factor of 2, the
            // target is 35 - 10 = 25.
            const double target = box.y + (box.height - own.height) / 2 - raise;
            field->setY(field->y() + target - own.y);
        }
    }
    // Comes after the picture's move, since the symbol takes its left edge from the picture's
    // final place. A hidden picture still serves as the measure.
    if (lockSymbol_ && lockSymbol_->parent() && iconImage_) {
        const auto pic = iconImage_->getBounds(this);
        const auto own = lockSymbol_->getBounds(this);
        lockSymbol_->setX(lockSymbol_->x() + pic.x - own.x);
    }
}

// With `tile_` null again, later calls to the setters take the same early paths as before the art
// arrived.
void IslandListIcon::dispose() {
    QuestIcon::dispose();
    tile_.reset();
    label_.reset();
    selectedLabel_.reset();
    lockSymbol_.reset();
}

} // namespace vess::quests::ui::icons

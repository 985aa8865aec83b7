/*
 * Shows a chain of quests as a strip of tiles that scrolls sideways over the progress bar art.
 * When the art arrives its named parts are bound, and populateUI then adds the art, gets the quest
 * data, builds the tiles and asks for the unlock picture. showTiles replaces the tile sheet,
 * renders one entry per quest and scrolls to the current quest, with the offset worked out by
 * scrollPosFor. Without the art the bar logs a warning and stays empty.
 */
#include "vess/quests/ui/components/TiledQuestProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/ITile.h"
#include "vess/ui/base/text/GameText.h"
#include "vess/ui/buttons/VessButton.h"

namespace vess::quests::ui::components {

namespace {
template <class T> std::shared_ptr<T> part(const platform::DisplayObjectContainer* parent, const char* name) {
    return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
}
} // namespace

TiledQuestProgressBar::TiledQuestProgressBar(ConstructionKey key) : UIComponentSprite(key) {}

// Gives the offset that centres the tile at index, held between the two ends of the strip. Take 10
// quests, a sheet 400 wide, 10 rendered tiles of 91 and a scaled gap of 10: the step s is 91 + 9 =
// 100, the strip is 1000 and the largest offset is 620. Index 1 gives 0, index 4 gives 400 + 50 -
// 200 = 250, and index 9 gives 620.
double TiledQuestProgressBar::scrollPosFor(int index, int questCount, double sheetWidth, int renderedTiles,
                                           double firstTileWidth, double uiScale) {
    // The first tile needs no scrolling. Returning for no rendered tiles also keeps the division
    // by their number below from dividing by zero.
    if (index + 1 <= 1 || renderedTiles <= 0) {
        return 0;
    }
    const double g = GAP * uiScale;
    const double w = sheetWidth;
    const double c = renderedTiles;
    // There is one gap fewer than there are tiles, so each tile's step carries an equal share of
    // the gaps.
    const double s = firstTileWidth + g * (c - 1) / c;
    const double total = questCount * s;
    const double p = s * index;
    // Two gaps of room are added at the end; a strip that fits in the sheet gives 0 instead of a
    // negative offset.
    const double most = std::max(total - w + 2 * g, 0.0);
    if (p > total - w / 2) {
        return most;
    }
    // Here the centred offset would be negative, which would show empty space before the first
    // tile.
    if (p < w / 2 - s / 2) {
        return 0;
    }
    // Centring a tile close to the end would show the empty space past the last tile.
    return std::min(p + s / 2 - w / 2, most);
}

void TiledQuestProgressBar::addAssetsRequired() {
    addAssetToDownload(vess::datatypes::VessAssetDescriptorEnum::progressBarUI());
    UIComponentSprite::addAssetsRequired();
}

void TiledQuestProgressBar::onAssetsArrived() {
    _bg = getClipAsset(vess::datatypes::VessAssetDescriptorEnum::progressBarUI(), nullptr, false);
    if (_bg) {
        _bg->gotoAndStop(1);
        _leftBG = part<platform::DisplayObjectContainer>(_bg.get(), "left_mc");
        _rightBG = part<platform::DisplayObjectContainer>(_bg.get(), "right_mc");
        _title = vess::ui::GameText::createFromChild(_bg.get(), "title");
        if (_title) {
            // Taken from the art before any text is set, so each later title is fitted to the same
            // width.
            titleWidth_ = _title->width();
        }
        if (auto btn = part<platform::Sprite>(_bg.get(), "collectBtn")) {
            auto label = vess::ui::VessButton::convertToButton(
                btn, "label_tf", r51core::managers::I18nManager::instance().getGenericText(COLLECT_TEXT_KEY));
            // The label is a sentence in some languages: on one line, smaller, it stays on its button.
            if (label) {
                // Read while the label still has its wrapping from the art, because this is the
                // width the single line must fit.
                const double width = label->width();
                label->setWordWrap(false);
                (void)vess::ui::GameText::shrinkTextSizeToWidth(*label, width);
            }
            _collectBtn = btn;
        }
        populateUI();
    } else {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "[object TiledQuestProgressBar]",
                                   "no progress bar art", "onAssetsArrived");
    }
    UIComponentSprite::onAssetsArrived();
}

void TiledQuestProgressBar::setTitleText(const std::string& text) {
    // There is no title field until the art arrives, so a text given earlier is not kept.
    if (!_title) {
        return;
    }
    _title->setWordWrap(false);
    _title->setText(text);
    if (titleWidth_ > 0) {
        (void)vess::ui::GameText::shrinkTextSizeToWidth(*_title, titleWidth_);
    }
}

void TiledQuestProgressBar::populateUI() {
    // The order matters: initTiles builds its entries from _questCount and scrolls to the current
    // quest, so the quest data has to be in place first.
    addChild(_bg);
    getQuestData();
    initTiles();
    loadUnlockItemImage();
}

void TiledQuestProgressBar::onUnlockItemImageLoaded(const std::shared_ptr<platform::DisplayObject>& picture) {
    if (!picture || !_rightBG) {
        return;
    }
    // The holder's width includes its own scale, but the picture is placed in the holder's
    // unscaled space. A holder 200 wide at scale 2 is 100 inside, so a picture 40 wide goes to x =
    // 30. A scale of 0 is taken as 1 to avoid dividing by it.
    const double sx = _rightBG->scaleX() != 0 ? _rightBG->scaleX() : 1;
    const double sy = _rightBG->scaleY() != 0 ? _rightBG->scaleY() : 1;
    picture->setX((_rightBG->width() / sx - picture->width()) / 2);
    picture->setY((_rightBG->height() / sy - picture->height()) / 2);
    // Added last, since a child can change the width and height measured above.
    _rightBG->addChild(picture);
}

void TiledQuestProgressBar::initTiles() {
    _tileCreationData = getQuestDescTileData();
    if (_collectBtn) {
        _collectBtn->setVisible(false);
    }
    showTiles();
}

void TiledQuestProgressBar::showTiles() {
    resetTiles();
    createTileSheet();
    // No sheet is made when the art has no left part; the bar then shows no tiles.
    if (!_currentTileSheet) {
        return;
    }
    // Rendering comes before scrolling, because setScrollPos reads the number and width of the
    // rendered tiles.
    _currentTileSheet->render(_tileCreationData);
    setScrollPos(getCurrentQuestIndex());
    if (_bg) {
        _bg->addChild(_currentTileSheet);
    }
}

void TiledQuestProgressBar::resetTiles() {
    if (_currentTileSheet) {
        removeChildFromParent(_currentTileSheet);
        _currentTileSheet->dispose();
        _currentTileSheet.reset();
    }
}

std::vector<vess::ui::TileCreationData> TiledQuestProgressBar::getQuestDescTileData() {
    std::vector<vess::ui::TileCreationData> data;
    for (int i = 0; i < _questCount; ++i) {
        platform::amf::Value entry = platform::amf::Value::object();
        // The description tile reads its place in the chain back under this same name, counted
        // from 0.
        entry.set("index", platform::amf::Value(static_cast<double>(i)));
        data.emplace_back(_tileClass, entry);
    }
    return data;
}

void TiledQuestProgressBar::createTileSheet() {
    if (!_leftBG) {
        return;
    }
    const double g = GAP * scaleFactor;
    const int spacing = static_cast<int>(GAP * scaleFactor);
    _currentTileSheet = r51core::assets::WaitingForAssetsSprite::create<vess::ui::HTileSheet>(
        MAX_COLUMNS, spacing, 1, spacing);
    _currentTileSheet->padding().top = TOP_PADDING * scaleFactor;
    _currentTileSheet->setShowPageIndicators(false);
    _currentTileSheet->enableSwipeAction();
    _currentTileSheet->setExplicitWidth(_leftBG->width() - g);
    _currentTileSheet->setExplicitHeight(_leftBG->height() + 2 * g);
    // The sheet becomes a child of _bg, as the left part is, so the left part's position can be
    // used without conversion.
    _currentTileSheet->setX(_leftBG->x() + g);
    _currentTileSheet->setY(_leftBG->y() + g);
}

void TiledQuestProgressBar::setScrollPos(int index) {
    if (!_currentTileSheet) {
        return;
    }
    const auto& tiles = _currentTileSheet->renderedTiles();
    // The first tile's width stands for all of them, so the offset is exact only for tiles of
    // equal width.
    const double first = !tiles.empty() && tiles.front() ? tiles.front()->tileWidth() : 0;
    // NaN marks an explicit width that was not set; the measured width is used then.
    const double width = std::isnan(_currentTileSheet->explicitWidth()) ? _currentTileSheet->width()
                                                                        : _currentTileSheet->explicitWidth();
    _currentTileSheet->setScrollPosOnAxis(
        scrollPosFor(index, _questCount, width, static_cast<int>(tiles.size()), first, scaleFactor));
}

double TiledQuestProgressBar::getBGWidth() const {
    return _bg ? _bg->width() : 0;
}

double TiledQuestProgressBar::getBGHeight() const {
    return _bg ? _bg->height() : 0;
}

void TiledQuestProgressBar::dispose() {
    if (isDisposed()) {
        return;
    }
    // The sheet is taken out and disposed first, while the art that holds it is still there.
    resetTiles();
    UIComponentSprite::dispose();
    _bg.reset();
    _leftBG.reset();
    _rightBG.reset();
    _collectBtn.reset();
    _title.reset();
    _tileCreationData.clear();
}

} // namespace vess::quests::ui::components

/*
 * Turns the page's request data into a line of text and shows it in a centred label. The label is
 * made in the constructor, so refreshing and layout can use it without a null test. A refresh
 * rebuilds the text from nothing and then asks for a new layout pass.
 */
#include "vess/crafts/ui/views/CraftStandInPage.h"

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "platform/text/TextField.h"
#include "r51core/ui/base/align/Align.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/ui/popups/views/base/PopupViewData.h"

namespace vess::crafts::ui::views {

CraftStandInPage::CraftStandInPage(ConstructionKey key) : CraftBaseView(key) {
    label_ = r51core::ui::CustomTextField::createTextField("", 24, 0x3B2A1A, "bold", "center");
    label_->setName("standIn_tf");
    addChild(label_);
}

void CraftStandInPage::refresh() {
    requestText_.clear();
    auto append = [this](const std::string& part) {
        // The separator depends on what is already there, so an empty part leaves no double space:
        // "a", "" and "b" give "a b".
        if (!part.empty()) {
            requestText_ += (requestText_.empty() ? "" : " ") + part;
        }
    };
    if (auto request = data_.as<vess::ui::popups::PopupViewData>()) {
        append(request->viewType);
        append(request->type);
        if (auto record = request->data.as<CraftPageRecord>()) {
            // A recipe takes precedence over a structure when the record has both; a record with
            // neither adds nothing.
            if (record->recipe) {
                append(backend::VO::textOf(record->recipe->key));
            } else if (record->structure) {
                append(backend::VO::textOf(record->structure->key));
            }
        } else if (const auto* text = request->data.text()) {
            append(*text);
        }
    }
    label_->setText(requestText_);
    invalidate();
}

void CraftStandInPage::updateLayout() {
    CraftBaseView::updateLayout();
    r51core::ui::Align::alignTo(label_.get(), viewBounds_, r51core::ui::Align::CENTER_ALL);
}

} // namespace vess::crafts::ui::views

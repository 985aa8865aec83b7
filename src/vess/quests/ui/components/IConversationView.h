#pragma once

#include <string>

#include "platform/display/Rectangle.h"

namespace vess::quests::ui::components {

// What the dialogue player asks of a conversation view, the still-picture one on the display list
// and the animated one on the GPU layer alike.
//
// A view is made with the speakers it has to show, the player it reports its taps to (as plain
// "SHOW_NEXT_DIALOG" and "SKIP_ALL_DIALOGS" events dispatched on the player) and a ready callback,
// which it calls exactly once, when every speaker and its dialog box have loaded or failed. The
// player must outlive its views: it disposes them before it goes.
class IConversationView {
public:
    virtual ~IConversationView() = default;
    // The named speaker takes the place of the one shown before; the text (HTML) goes into the box.
    virtual void showDialog(const std::string& charName, const std::string& dialogText) = 0;
    // On screen with its full-screen touch blocker.
    virtual void showView() = 0;
    // Off screen, blocker and all.
    virtual void hideView() = 0;
    // Releases speakers, box, blocker and any cache it made; the view is not used again.
    virtual void disposeUI() = 0;
    // Shows or hides the content only: a hidden view still swallows every touch.
    virtual void setVisible(bool val) = 0;
    // The dialog box on the stage, in design units (stage pixels over the UI scale).
    [[nodiscard]] virtual platform::Rectangle getDialogBoxBounds() const = 0;
};

} // namespace vess::quests::ui::components

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "r51core/ui/base/buttons/BasicButtonFunctionality.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "vess/ui/buttons/VessButtonParams.h"

namespace platform {
class DisplayObjectContainer;
class Event;
class InteractiveObject;
class Sprite;
} // namespace platform

namespace vess::ui {

// The game's button toolkit: any interactive object of authored art becomes a button with a fitted
// label, hover and press looks, an enlarged hit area on phones, a click handler and the click
// sound; it can be disabled in one of four styles, enabled again, made single-use and given a
// spinner. A missing button makes every operation do nothing.
//
// A converted button keeps one toolkit record (held by its own listeners): converting it again
// replaces the effects and the click handler instead of adding a second of each, so a click still
// runs the handler once and plays one sound.
//
// A VessButton object is the code-built kind: a button of state sprites whose label is made from
// a text, a list of texts and pictures, or a display object, sized to the label plus margins, with
// the click sound on every click. Made only through createButtonParams.
class VessButton : public r51core::ui::BasicButtonFunctionality {
public:
    using ButtonPtr = std::shared_ptr<platform::InteractiveObject>;
    using ClickHandler = std::function<void(platform::Event&)>;

    static constexpr const char* CLICK_SOUND = "$CATALOG$/sounds/UI/BV_UI_Click.mp3";

    // Converted buttons get the buffered hit area on phones; tested at conversion and at each press.
    static bool allowAutoHitArea;
    // Hit areas drawn at alpha 0.2 instead of invisible.
    static bool debugButtonHitArea;

    // Returns the new label field, or none (no label name, not a sprite, or no text field of that
    // name, which is logged).
    static std::shared_ptr<r51core::ui::CustomTextField>
    convertToButton(const ButtonPtr& button, const std::string& textInstanceName = "",
                    const std::optional<std::string>& labelText = std::nullopt,
                    bool addDefaultClickHandler = true, ClickHandler onClickCB = nullptr,
                    const std::string& mouseOverEffect = "", const std::string& mouseDownEffect = "",
                    bool adjustToFitText = false);
    // The named interactive child, converted; none without parent or name, when there is no such
    // child, or when it is not a sprite.
    static std::shared_ptr<platform::Sprite>
    createFromChild(platform::DisplayObjectContainer* parent, const std::string& childName,
                    const std::string& textInstanceName = "",
                    const std::optional<std::string>& labelText = std::nullopt,
                    bool addDefaultClickHandler = true, ClickHandler onClickCB = nullptr,
                    const std::string& mouseOverEffect = "", const std::string& mouseDownEffect = "",
                    bool adjustToFitText = false);

    static void enableBufferedHitArea(const ButtonPtr& button);
    static void disableBufferedHitArea(const ButtonPtr& button);

    // A clip without the frame label keeps its frame.
    static void disableButton(const ButtonPtr& button, const std::string& disableType = "",
                              const std::string& disabledLabel = "_disabled");
    // Leaves a clip on the frame it shows.
    static void enableButton(const ButtonPtr& button);

    // On the first click: disables the button and the other buttons in `disableType`, then calls
    // the callback, with the button when it takes one. Listeners the button had before run first.
    static void makeSingleUse(const ButtonPtr& button, const std::string& disableType = "",
                              std::function<void()> onDisabledCB = nullptr,
                              const std::vector<ButtonPtr>& otherButtons = {});
    static void makeSingleUse(const ButtonPtr& button, const std::string& disableType,
                              std::function<void(const ButtonPtr&)> onDisabledCB,
                              const std::vector<ButtonPtr>& otherButtons = {});

    // After its first click the button is dimmed, takes no input and carries a spinner, which the
    // caller takes away (the screen that holds the button goes, or the call succeeded).
    static void setAsServiceCallButton(const ButtonPtr& button);
    // The spinner on the button's parent (or on the button when it has none and is a container),
    // centred on the button; returns it, or null.
    static std::shared_ptr<platform::DisplayObject> showLoaderOnButton(const ButtonPtr& button);
    static void disableDefaultButtonSound(const ButtonPtr& button);

    // The button whose buffered hit area is up, and that hit area (at most one exists).
    [[nodiscard]] static ButtonPtr pressedButton();
    [[nodiscard]] static std::shared_ptr<platform::Sprite> lastHitArea();
    // 40 x the UI scale factor, read once.
    [[nodiscard]] static double hitBuffer();

    // ---- the button object
    static constexpr const char* TEXT_ON_NON_TEXT_LABEL_ERROR =
        "VessButton: text can be set only when the label is a text field";

    // Without `bg` the background is the shared crafting slot button, got through `requester`.
    [[nodiscard]] static std::shared_ptr<VessButton>
    createButtonParams(r51core::assets::IAssetsContentRequester* requester, const VessButtonParams& params);
    [[nodiscard]] static std::shared_ptr<VessButton>
    createButtonParams(r51core::assets::IAssetsContentRequester* requester,
                       const platform::amf::Value& params = platform::amf::Value());

    VessButton(ConstructionKey key, r51core::assets::IAssetsContentRequester* requester,
               VessButtonParams params);

    // Throws when the label is no text field.
    void setText(const std::string& text);
    [[nodiscard]] std::shared_ptr<r51core::ui::CustomTextField> textField() const;
    [[nodiscard]] const std::shared_ptr<platform::DisplayObject>& content() const { return tf_; }
    void setButtonWidth(int width) override;
    void setButtonHeight(int height) override;
    [[nodiscard]] double horizontalMargin() const { return wMargin_; }
    [[nodiscard]] double verticalMargin() const { return hMargin_; }

private:
    void layout();

    double wMargin_ = 0;
    double hMargin_ = 0;
    bool resize_ = false;
    platform::ScopedListener clickSound_;
};

} // namespace vess::ui

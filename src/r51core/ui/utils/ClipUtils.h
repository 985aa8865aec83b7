#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Point.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Sprite;
} // namespace platform

namespace r51core::ui {

// Safe insertion and removal, centring and alignment against a parent, a sibling or a value, and
// placeholder shapes. Centring goes through centred(): the difference is cut to a 32-bit whole number
// the runtime's way and halved by an arithmetic shift, so -7.6 gives -4, as every screen was laid
// out with; `floor` floors the resulting coordinate as well.
class ClipUtils {
public:
    // The policies of alignRightBelowSibling for a mover that would start left of 0.
    static constexpr const char* ALLOW_BELOW_ZERO = "allow_below_zero";
    static constexpr const char* DISALLOW_BELOW_ZERO_ADJUST_ONE_SIBLING = "disallow_below_zero_adjust_one";
    static constexpr const char* DISALLOW_BELOW_ZERO_ADJUST_ALL_SIBLINGS = "disallow_below_zero_adjust_all";
    static constexpr const char* DISALLOW_BELOW_ZERO_CEIL = "disallow_below_zero_ceil";

    ClipUtils() = delete;

    // The frame of the first label of that name in the clip's current scene; -1 when none.
    [[nodiscard]] static int getFrameFromLabel(const platform::MovieClip& clip, const std::string& label);

    // Removes `child` from its parent when it has one and `parent` is null or is that parent.
    static bool removeIfHasParent(platform::DisplayObject* child,
                                  const platform::DisplayObjectContainer* parent = nullptr);
    // Adds a parentless `child` at `index` (appended when negative).
    static bool addIfParentless(const std::shared_ptr<platform::DisplayObject>& child,
                                platform::DisplayObjectContainer* container, int index = -1);
    static void removeAllChildren(platform::DisplayObjectContainer* container);
    // Scales both axes down by the same factor until the child fits; never enlarges.
    static void scaleToBounds(platform::DisplayObject& child, double width, double height);

    [[nodiscard]] static std::int32_t centred(double inner, double outer);

    static void centerXToSibling(const platform::DisplayObject& stationary, platform::DisplayObject& mover,
                                 bool floor = false);
    static void centerYToSibling(const platform::DisplayObject& stationary, platform::DisplayObject& mover,
                                 bool floor = false);
    // The narrower (lower) one moves onto the other; on a tie sibling1 moves.
    static void centerXOfSmallerSibling(platform::DisplayObject& sibling1, platform::DisplayObject& sibling2,
                                        bool floor = false);
    static void centerYOfSmallerSibling(platform::DisplayObject& sibling1, platform::DisplayObject& sibling2,
                                        bool floor = false);
    static void centerXWithinValue(platform::DisplayObject& mover, double value, bool floor = false);
    static void centerYWithinValue(platform::DisplayObject& mover, double value, bool floor = false);
    // The mover's middle onto `value` (half the whole width, halved downward).
    static void centerXToValue(platform::DisplayObject& mover, double value, bool floor = false);
    static void centerYToValue(platform::DisplayObject& mover, double value, bool floor = false);
    // Against `parent`, or the mover's own parent when null (nothing without either).
    static void centerXToParent(platform::DisplayObject& mover, bool floor = false,
                                const platform::DisplayObject* parent = nullptr);
    static void centerYToParent(platform::DisplayObject& mover, bool floor = false,
                                const platform::DisplayObject* parent = nullptr);
    static void centerXandYToParent(platform::DisplayObject& mover, bool floor = false,
                                    const platform::DisplayObject* parent = nullptr);
    // As centerXToParent with the parent's width taken back to its unscaled size.
    static void centerXToScaledParent(platform::DisplayObject& mover, bool floor = false,
                                      const platform::DisplayObject* parent = nullptr);
    static void centerYToScaledParent(platform::DisplayObject& mover, bool floor = false,
                                      const platform::DisplayObject* parent = nullptr);

    static void alignLeftToParent(platform::DisplayObject& mover,
                                  const platform::DisplayObject* parent = nullptr, std::int32_t padding = 0);
    static void alignRightToParent(platform::DisplayObject& mover,
                                   const platform::DisplayObject* parent = nullptr, std::int32_t padding = 0);
    static void alignBottomToParent(platform::DisplayObject& mover,
                                    const platform::DisplayObject* parent = nullptr,
                                    std::int32_t padding = 0);
    static void alignLeftToSibling(platform::DisplayObject& mover, const platform::DisplayObject& sibling,
                                   std::int32_t padding = 0);
    static void alignRightToSibling(platform::DisplayObject& mover, const platform::DisplayObject& sibling,
                                    std::int32_t padding = 0);
    static void alignBottomToSibling(platform::DisplayObject& mover, const platform::DisplayObject& sibling,
                                     std::int32_t padding = 0);
    // Below the sibling with the right edges matched. A mover that would start left of 0 is handled by
    // the policy; the default shifts all of the mover's parent's children, and throws when it has none.
    static void
    alignRightBelowSibling(platform::DisplayObject& mover, platform::DisplayObject& sibling,
                           std::int32_t padding = 0,
                           const std::string& allowBelowZero = DISALLOW_BELOW_ZERO_ADJUST_ALL_SIBLINGS);

    // Whether `parent` is a strict ancestor of `child`.
    [[nodiscard]] static bool hasInDisplayChain(const platform::DisplayObject* child,
                                                const platform::DisplayObject* parent);
    // The sum of the positions up the tree, scale and rotation ignored; (0, 0) for no object.
    [[nodiscard]] static platform::Point getAbsolutePoint(const platform::DisplayObject* dob);

    // 0x00FF00 is the framework's default box and line colour.
    [[nodiscard]] static std::shared_ptr<platform::Sprite>
    makeSpaceHolder(double width, double height, std::uint32_t color = 0x00FF00, double alpha = 0);
    [[nodiscard]] static std::shared_ptr<platform::Sprite> hline(double width,
                                                                 std::uint32_t color = 0x00FF00);
    [[nodiscard]] static std::shared_ptr<platform::Sprite> vline(double height,
                                                                 std::uint32_t color = 0x00FF00);
    // Kept for its callers; checks nothing on this platform.
    static void findUnevenPixels(const platform::DisplayObject* dobj, int depthAtWhichScaleIsOkay = 0);
};

} // namespace r51core::ui

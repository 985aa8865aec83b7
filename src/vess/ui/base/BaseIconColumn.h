#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/ui/base/UIComponentSprite.h"

namespace vess::ui {

class BaseIcon;

// A column of keyed icons in display order with one selected icon; relays the reward and
// progress animations of the quest icons it holds. Each column arranges its icons itself.
class BaseIconColumn : public UIComponentSprite {
public:
    static constexpr const char* CHANGE_IMMEDIATE = "eventChangeImmediate";
    static constexpr const char* ABSTRACT_ERROR =
        "This is an method which should be implemented by the extending class.";
    static constexpr double PROGRESS_RETRY_MS = 500;

    explicit BaseIconColumn(ConstructionKey key) : UIComponentSprite(key) {}
    ~BaseIconColumn() override;

    // Columns fill themselves here, after calling this.
    virtual void populate();
    // An added icon joins the column.
    std::shared_ptr<platform::DisplayObject>
    addChild(std::shared_ptr<platform::DisplayObject> child) override;
    std::shared_ptr<platform::DisplayObject> addChildAt(std::shared_ptr<platform::DisplayObject> child,
                                                        int index) override;

    [[nodiscard]] std::shared_ptr<BaseIcon> getIcon(const std::string& key) const;
    // Leaves the icon on display, undisposed.
    void removeIcon(const std::string& iconKey);
    void removeAllIcons();
    [[nodiscard]] const std::shared_ptr<BaseIcon>& selectedIcon() const { return selectedIcon_; }
    void setSelectedIcon(const std::shared_ptr<BaseIcon>& icon);
    [[nodiscard]] const std::vector<std::shared_ptr<BaseIcon>>& iconHolders() const { return iconHolders_; }

    void showRewardAnimation(const std::string& key);
    void showProgressAnimation(const std::string& key);
    void dispose() override;

    bool sortByPriority = false;

protected:
    void addIcon(const std::shared_ptr<BaseIcon>& iconHolder);
    virtual void refreshOrder();
    [[nodiscard]] static int compare(const BaseIcon& x, const BaseIcon& y);
    std::shared_ptr<BaseIcon> registerIcon(const std::shared_ptr<BaseIcon>& holder);
    [[nodiscard]] double maxHeight() const;

    std::vector<std::shared_ptr<BaseIcon>> iconHolders_;
    std::map<std::string, std::shared_ptr<BaseIcon>> icons_;

private:
    std::shared_ptr<BaseIcon> selectedIcon_;
    std::map<const void*, platform::ScopedListener> readyWatches_;
    std::vector<std::uint64_t> retries_;
};

} // namespace vess::ui

#pragma once

#include <memory>
#include <string>

#include "vess/datatypes/ConversationCharacters.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace assets::data {
class AssetClip;
}

namespace vess::quests::ui::conversation {

// One animated speaker of the GPU conversation view: the expression folder of a character, its
// first child the animation, which loops only when the player's profile asks for high quality. It
// reports "AssetsFullyLoaded" once, loaded or failed, and a failed one shows nothing (no failure
// square), so a missing character never holds a conversation back. It takes no touches.
//
//     auto speaker = WorldObjectRenderer::create<QuestCharacterComponent>("hermit");
class QuestCharacterComponent : public worldengine::WorldObjectRenderer {
public:
    static constexpr const char* PATH_TEMPLATE = datatypes::ConversationCharacters::EXPRESSION_PATH_TEMPLATE;
    static constexpr double DEFAULT_CHARACTER_HEIGHT = 700;

    // `name` without the leading "_".
    QuestCharacterComponent(ConstructionKey key, std::string name);
    ~QuestCharacterComponent() override;

    // The expression folder of a character named without its "_"; "" for a name that is not safe.
    [[nodiscard]] static std::string getCharacterPathURL(const std::string& character);
    // The key the dialogue lines name it by: "_" and the name.
    [[nodiscard]] std::string charName() const { return "_" + name_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::shared_ptr<assets::data::AssetClip>& animation() const { return animation_; }
    // The clip's height: rule quest/character_height (700 when 0) times half the content scale.
    [[nodiscard]] static int clipHeight();

    void dispose() override;

protected:
    [[nodiscard]] std::shared_ptr<assets::loader::ObjectAssetLoader> createLoader() override;
    void renderObject(const std::shared_ptr<r51::assetdata::data::AssetData>& rootRecord) override;
    void onFailure() override;
    void showAssetNotReadyQuad() override {}

private:
    void reportFullyLoaded();

    std::string name_;
    std::shared_ptr<assets::data::AssetClip> animation_;
    bool reported_ = false;
};

} // namespace vess::quests::ui::conversation

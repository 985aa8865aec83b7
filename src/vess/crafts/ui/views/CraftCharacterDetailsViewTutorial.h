#pragma once

#include "vess/crafts/ui/tiles/CharacterOutputTile.h"
#include "vess/crafts/ui/views/CraftDetailsViewTutorial.h"

namespace vess::crafts::ui::views {

// The tutorial's page of a character recipe: its output tile is the character's, which neither
// tracks nor flies after the collect.
class CraftCharacterDetailsViewTutorial : public CraftDetailsViewTutorial {
public:
    using CraftDetailsViewTutorial::CraftDetailsViewTutorial;

protected:
    [[nodiscard]] std::shared_ptr<tiles::CraftOutputTile> makeOutputTile() override {
        return r51core::assets::WaitingForAssetsSprite::create<tiles::CharacterOutputTile>();
    }
};

} // namespace vess::crafts::ui::views

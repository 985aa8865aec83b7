#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/VO/MaterialTypeVO.h"
#include "platform/core/Singleton.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "vess/managers/ISingleton.h"

namespace vess::managers {

// The material types of the static data, their lookups and the purchase of a material for gold.
class MaterialManager final : public platform::Singleton<MaterialManager>, public ISingleton {
    friend Singleton;

public:
    using Material = std::shared_ptr<backend::VO::MaterialTypeVO>;
    using MaterialList = std::vector<Material>;
    using ReplyCallback = std::function<void(const r51core::backend::VO::TransportVOPtr&)>;

    void initialize() override;
    void reset() override;
    [[nodiscard]] bool isReady() const override { return isReady_; }

    [[nodiscard]] Material getMaterialTypeVOByKey(const std::string& materialKey) const;
    // The title of the material of a transaction item key; none when either is missing.
    [[nodiscard]] static std::optional<std::string> getMaterialTitleByItemKey(const std::string* itemKey);

    void addMaterialItem(const std::string& materialKey, double count = 1,
                         ReplyCallback passCallback = nullptr, ReplyCallback failureCallback = nullptr);
    // Buys for gold: with too little gold the need-more-gold popup opens (its closing calls
    // `failureCallback`) and nothing is sent. A key that is no material sends nothing and fails.
    void addItem(const std::string& type, const std::string& materialKey, double count = 1,
                 ReplyCallback passCallback = nullptr, ReplyCallback failureCallback = nullptr);
    void addMultipleItems(const std::string& materialKeyList, const std::string& countList);

    [[nodiscard]] std::vector<std::string> getLootMaterialList() const;
    [[nodiscard]] const MaterialList& getLootMaterials() const { return lootDrops_; }
    [[nodiscard]] const MaterialList& getGiftMaterials() const { return gifts_; }
    [[nodiscard]] const MaterialList& getAllMaterials() const { return all_; }
    [[nodiscard]] MaterialList getAllKingdomSpecificMaterials(const std::string& kingdom) const;
    // The materials used on an island, building by building: a building's upgrade requirements
    // (left out for an unlocked level with `ignoreUnlockedStructures`), then the scene materials of
    // its locations (scenes the player has unlocked left out with `ignoreUnlockedScenes`, revisit
    // scenes without `includeRevisits`). A key without a material record is left out.
    [[nodiscard]] MaterialList getLocationMaterials(const std::string& kingdomKey,
                                                    bool ignoreUnlockedScenes = false,
                                                    bool ignoreUnlockedStructures = false,
                                                    bool includeRevisits = true) const;

    void onMaterialData(const MaterialList& rows);

    MaterialManager(const MaterialManager&) = delete;
    MaterialManager& operator=(const MaterialManager&) = delete;

private:
public:
    explicit MaterialManager(Token) {}

private:
    std::map<std::string, Material> byKey_;
    MaterialList all_;
    MaterialList lootDrops_;
    MaterialList gifts_;
    bool isReady_ = false;
    std::uint64_t request_ = 0;
};

} // namespace vess::managers

/*
 * Keeps the trading recipes in two tables, one by key with the parsed item lists and one by
 * upper-cased category, and sends trades to the server. initialize() empties both tables and asks
 * static data for the rows; onTradingRecipesData() fills them and only then marks the manager
 * ready. The lookups read these tables without changing them. requestTrade() uses neither table:
 * it needs just the recipe it is given.
 */
#include "vess/managers/TradingPostManager.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "backend/VessClientErrorReportManager.h"
#include "backend/VessDataManager.h"
#include "platform/core/DebugOutput.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/util/common/ItemNotationParser.h"

namespace vess::managers {

namespace {

std::string upper(std::string s) {
    // The character goes through unsigned char because std::toupper is undefined for negative
    // values, which a plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

const vess::util::common::ItemAmount::List& none() {
    // Static, because callers get a reference; a local list would be gone by the time they read
    // it.
    static const vess::util::common::ItemAmount::List empty;
    return empty;
}

// A recipe whose notation cannot be read keeps an empty list: it then trades nothing and is never
// found by its materials, and the rest of the table still loads.
vess::util::common::ItemAmount::List parsed(const std::string& key, const std::string& notation) {
    try {
        return vess::util::common::ItemNotationParser::parse(std::string_view(notation));
    } catch (const std::exception& e) {
        platform::DebugOutput::write(platform::TraceLevel::Warning, "TradingPostManager: recipe " + key +
                                                                        " has an unreadable list \"" +
                                                                        notation + "\": " + e.what());
        return {};
    }
}

} // namespace

void TradingPostManager::initialize() {
    byKey_.clear();
    byCategory_.clear();
    isReady_ = false;
    request_ = VessXmlStaticDataManager::instance().giveMe(
        datatypes::VOEnum::TRADING_RECIPE, [this](const VessXmlStaticDataManager::RecordListPtr& rows) {
            request_ = 0;
            std::vector<Recipe> recipes;
            // A null row list still reaches onTradingRecipesData() as an empty vector, so the
            // manager becomes ready with no recipes.
            if (rows) {
                for (const auto& row : *rows) {
                    if (auto r = std::dynamic_pointer_cast<backend::VO::TradingRecipeVO>(row)) {
                        recipes.push_back(r);
                    }
                }
            }
            onTradingRecipesData(recipes);
        });
}

void TradingPostManager::reset() {
    // A non-zero id means the rows are still awaited. The callback captures this and would refill
    // the tables after the reset if it stayed registered.
    if (request_ != 0) {
        VessXmlStaticDataManager::instance().removeMe(datatypes::VOEnum::TRADING_RECIPE, request_);
        request_ = 0;
    }
    byKey_.clear();
    byCategory_.clear();
    isReady_ = false;
}

// Adds to what is loaded and does not clear first; emptying the tables is left to initialize() and
// reset().
void TradingPostManager::onTradingRecipesData(const std::vector<Recipe>& rows) {
    for (const auto& row : rows) {
        if (!row) {
            continue;
        }
        const std::string key = backend::VO::textOf(row->key);
        const std::string category = upper(backend::VO::textOf(row->category));
        // A later row of a key replaces the earlier one in both tables, even across categories.
        if (auto old = byKey_.find(key); old != byKey_.end()) {
            // The old category has to be read before byKey_ is overwritten below. If key "r1" came
            // first under "food" and now comes under "tools", it is erased from FOOD, FOOD is
            // dropped if that was its last recipe, and "r1" is then filed under TOOLS.
            const std::string oldCategory = upper(backend::VO::textOf(old->second.recipe->category));
            if (auto table = byCategory_.find(oldCategory); table != byCategory_.end()) {
                table->second.erase(key);
                if (table->second.empty()) {
                    byCategory_.erase(table);
                }
            }
        }
        // The two lists are parsed separately, so an unreadable output list leaves the ingredients
        // usable for the material search.
        byKey_[key] = Entry{row, parsed(key, backend::VO::textOf(row->ingredients_list)),
                            parsed(key, backend::VO::textOf(row->trade_output))};
        byCategory_[category][key] = row;
    }
    isReady_ = true;
}

TradingPostManager::Recipe TradingPostManager::getRecipesVOByKey(const std::string& key) const {
    const auto it = byKey_.find(key);
    return it == byKey_.end() ? nullptr : it->second.recipe;
}

std::optional<TradingPostManager::RecipeMap>
TradingPostManager::getTradeRecipeListByTradeType(const std::string& category) const {
    if (!isReady_) {
        return std::nullopt;
    }
    const auto it = byCategory_.find(category);
    if (it == byCategory_.end() || it->second.empty()) {
        return std::nullopt;
    }
    // Returns a copy of the map, which stays valid after a reset; the recipes in it are shared,
    // not copied.
    return it->second;
}

TradingPostManager::Recipe
TradingPostManager::getTradeRecipeUsingMaterial(const std::string& category,
                                                const std::string& materialKey) const {
    if (category.empty() || materialKey.empty()) {
        return nullptr;
    }
    const auto table = byCategory_.find(category);
    if (table == byCategory_.end()) {
        return nullptr;
    }
    // By key, so that the same item always picks the same recipe.
    for (const auto& [key, recipe] : table->second) {
        // The category table holds only the recipes, so the parsed ingredients come from byKey_.
        // Both tables are written together, so a key found here is found there too. Amounts play
        // no part in the match.
        for (const auto& item : ingredientsOf(key)) {
            if (item && item->itemKey == materialKey) {
                return recipe;
            }
        }
    }
    return nullptr;
}

// The reference points into byKey_ or to the shared empty list. Don't keep it across a reset or a
// reload, which can destroy or replace the list.
const vess::util::common::ItemAmount::List& TradingPostManager::ingredientsOf(const std::string& key) const {
    const auto it = byKey_.find(key);
    return it == byKey_.end() ? none() : it->second.ingredients;
}

const vess::util::common::ItemAmount::List& TradingPostManager::outputsOf(const std::string& key) const {
    const auto it = byKey_.find(key);
    return it == byKey_.end() ? none() : it->second.outputs;
}

void TradingPostManager::requestTrade(const Recipe& recipe, ReplyCallback onSuccess, ReplyCallback onFailure,
                                      bool showSucceedAlert) {
    // Neither callback runs in this case, so a caller that waits for one must check the recipe
    // first.
    if (!recipe) {
        return;
    }
    backend::VessDataManager::instance().send(
        MAKE_TRADE,
        [this, showSucceedAlert,
         pass = std::move(onSuccess)](const r51core::backend::VO::TransportVOPtr& reply) {
            // The alert comes before the caller's callback. succeedAlert is read when the reply
            // arrives, not when the trade is sent, so one installed in between is used.
            if (showSucceedAlert) {
                if (succeedAlert) {
                    succeedAlert();
                } else {
                    platform::trace("TradingPostManager: trade done, no alert to show it");
                }
            }
            if (pass) {
                pass(reply);
            }
        },
        [fail = std::move(onFailure)](const r51core::backend::VO::TransportVOPtr& reply) {
            // Without a reply there is nothing for the popup to show, but the caller's failure
            // callback still runs, with the null reply.
            if (reply) {
                backend::VessClientErrorReportManager::instance().displayErrorPopup(reply);
            }
            if (fail) {
                fail(reply);
            }
        },
        {platform::amf::Value(backend::VO::textOf(recipe->key))});
}

} // namespace vess::managers

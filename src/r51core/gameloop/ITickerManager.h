#pragma once

#include <memory>

#include "r51core/gameloop/IPrioritized.h"
#include "r51core/gameloop/IUpdateable.h"

namespace r51core::gameloop {

// Calls one kind of ticked object. A manager holds its tickers without owning them.
class ITickerManager : public IUpdateable, public IPrioritized {
public:
    [[nodiscard]] virtual bool canManage(const ITickedObject& object) const = 0;
    virtual void add(const std::shared_ptr<ITickedObject>& object) = 0;
    virtual void remove(const std::shared_ptr<ITickedObject>& object) = 0;
    [[nodiscard]] virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};

} // namespace r51core::gameloop

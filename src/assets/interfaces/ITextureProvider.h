/*
 * Pure interface through which display objects reach textures by key without depending on the
 * class that holds them.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/display/Point.h"

namespace platform::gpu {
// Declared only, as just a pointer to it appears below.
class Texture;
}

namespace assets::interfaces {

// Answers textures, stored scales and hit tests by region name.
class ITextureProvider {
public:
    virtual ~ITextureProvider() = default;
    virtual void dispose() = 0;
    [[nodiscard]] virtual std::shared_ptr<platform::gpu::Texture>
    getTextureFromKey(const std::string& key) = 0;
    [[nodiscard]] virtual double getTextureScaleFromKey(const std::string& key) const = 0;
    [[nodiscard]] virtual bool hitTexture(const std::string& key, const platform::Point* point) const = 0;
};

} // namespace assets::interfaces

#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

// The same sprites drawn by SDL's own renderer (its GL ES 2 driver, batching on), as the yardstick
// for ours.
class SdlSprites {
public:
    SdlSprites(int width, int height, bool headless) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        // Setting the driver turns SDL's batching off unless it is asked for explicitly.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        window_ =
            SDL_CreateWindow("sdl sprites", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                             SDL_WINDOW_OPENGL | (headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN));
        if (window_ == nullptr) {
            throw std::runtime_error(std::string("SDL window: ") + SDL_GetError());
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (renderer_ == nullptr) {
            throw std::runtime_error(std::string("SDL renderer: ") + SDL_GetError());
        }
        std::vector<std::uint32_t> px(32 * 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                px[static_cast<std::size_t>(y * 32 + x)] = 0xFF000000u |
                                                           static_cast<std::uint32_t>(x * 8 << 16) |
                                                           static_cast<std::uint32_t>(y * 8 << 8) | 0x80;
            }
        }
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 32, 32);
        SDL_UpdateTexture(texture_, nullptr, px.data(), 32 * 4);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }
    SdlSprites(const SdlSprites&) = delete;
    SdlSprites& operator=(const SdlSprites&) = delete;
    ~SdlSprites() {
        SDL_DestroyTexture(texture_);
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
    }

    // One frame: positions are given, `angle` in degrees (RenderCopyEx when not 0), `scale` the
    // sprites' size factor.
    void frame(const std::vector<float>& xs, const std::vector<float>& ys, double angle, float scale) {
        SDL_SetRenderDrawColor(renderer_, 16, 16, 32, 255);
        SDL_RenderClear(renderer_);
        SDL_FRect dst{0, 0, 32 * scale, 32 * scale};
        for (std::size_t i = 0; i < xs.size(); ++i) {
            dst.x = xs[i];
            dst.y = ys[i];
            if (angle != 0) {
                SDL_RenderCopyExF(renderer_, texture_, nullptr, &dst, angle + static_cast<double>(i % 90),
                                  nullptr, SDL_FLIP_NONE);
            } else {
                SDL_RenderCopyF(renderer_, texture_, nullptr, &dst);
            }
        }
        SDL_RenderPresent(renderer_);
        // Wait for the rasteriser, as the frame of ours waits for it.
        std::uint32_t pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

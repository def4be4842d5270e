// The least that a game of this kind can do in a window: a backdrop and 150 sprites, drawn by whichever renderer SDL
// chooses by itself, with nothing else. `sizzlyn-dev bench` measures the game beside it.
//
// sizzlyn-bare-loop WIDTHxHEIGHT FRAMES prints "first frame" once the first is shown, then the milliseconds of each
// frame's drawing and presenting after the first second, then the peak of its memory.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>

namespace {

constexpr int SPRITES = 150;
constexpr int SPRITE_SIDE = 96;
/// Not counted: the first frames find every cache cold, which the game's measured frames, well into a scene, do not.
constexpr int WARM_UP_FRAMES = 60;

/// A texture of that size whose every pixel `paint` colours, as ARGB.
template <class Paint>
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, Paint paint) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>(y) * width + x] = paint(x, y);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(Uint32)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

/// A soft disc, so that every sprite is blended at its edges as the game's are.
Uint32 Disc(int x, int y) {
    const float centre = SPRITE_SIDE / 2.0f;
    const float distance = std::hypot(x - centre, y - centre) / centre;
    const auto alpha = static_cast<Uint32>(255 * std::clamp(1.5f - 1.5f * distance, 0.0f, 1.0f));
    return alpha << 24 | 0xE0u << 16 | static_cast<Uint32>(x * 2) << 8 | static_cast<Uint32>(y * 2);
}

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    int width = 0, height = 0;
    if (argumentCount != 3 || std::sscanf(arguments[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT FRAMES\n", arguments[0]);
        return EXIT_FAILURE;
    }
    const int frames = std::atoi(arguments[2]);

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "cannot open the display: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_Window* window =
        SDL_CreateWindow("Bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "cannot draw into a window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }

    SDL_Texture* backdrop = MakeTexture(renderer, width, height, [&](int x, int y) {
        return 0xFF000000u | static_cast<Uint32>(255 * x / width) << 16 | static_cast<Uint32>(255 * y / height) << 8;
    });
    SDL_Texture* sprite = MakeTexture(renderer, SPRITE_SIDE, SPRITE_SIDE, Disc);

    std::vector<double> milliseconds;
    for (int frame = 0; frame < frames; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        const auto start = std::chrono::steady_clock::now();
        SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
        for (int i = 0; i < SPRITES; ++i) {
            const double phase = frame * 0.02 + i * 0.7;
            const SDL_Rect place{static_cast<int>((width - SPRITE_SIDE) * (0.5 + 0.5 * std::sin(phase))),
                                 static_cast<int>((height - SPRITE_SIDE) * (0.5 + 0.5 * std::cos(phase * 1.3))),
                                 SPRITE_SIDE, SPRITE_SIDE};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        if (frame >= WARM_UP_FRAMES) milliseconds.push_back(spent.count());
        if (frame == 0) {
            std::puts("first frame");
            std::fflush(stdout);
        }
    }

    std::printf("frame-ms");
    for (const double value : milliseconds) std::printf(" %.3f", value);
    std::printf("\npeak-mb %.1f\n", PeakMegabytes());

    SDL_DestroyTexture(sprite);
    SDL_DestroyTexture(backdrop);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}

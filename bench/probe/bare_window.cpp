// The yardsticks for the real window: a window of the game's size that presents one frame and stays until it
// is closed, or with "redraw", one that copies a full-window picture to the screen and presents it 60 times a
// second.
#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr Uint32 kFrameMilliseconds = 1000 / 60;

/// Something to copy that is not one flat colour: a picture the size of the window.
SDL_Texture* MakePicture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* picture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    std::vector<Uint8> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Uint8* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            pixel[0] = static_cast<Uint8>(x);
            pixel[1] = static_cast<Uint8>(y);
            pixel[2] = static_cast<Uint8>(x ^ y);
            pixel[3] = 255;
        }
    }
    SDL_UpdateTexture(picture, nullptr, pixels.data(), width * 4);
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return EXIT_FAILURE;
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    const bool redraw = argc > 3 && std::strcmp(argv[3], "redraw") == 0;
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, width, height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Texture* picture = redraw ? MakePicture(renderer, width, height) : nullptr;
    for (SDL_Event event{}; event.type != SDL_QUIT;) {
        if (!redraw) {
            SDL_WaitEvent(&event);
            continue;
        }
        const Uint32 start = SDL_GetTicks();
        while (SDL_PollEvent(&event) && event.type != SDL_QUIT) {
        }
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        const Uint32 spent = SDL_GetTicks() - start;
        if (spent < kFrameMilliseconds) SDL_Delay(kFrameMilliseconds - spent);
    }
    SDL_Quit();
}

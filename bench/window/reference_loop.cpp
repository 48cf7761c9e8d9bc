// The reference that the window's CPU share is measured against: the plainest SDL2 program
// a game of this kind might be, a 1280 x 960 window with SDL's renderer that polls its
// events, sleeps 1 ms a pass and presents only after something arrived. It runs until it is
// ended by a signal.
#include <SDL.h>

#include <vector>

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("reference loop", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, 1280, 960, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* frame = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                    SDL_TEXTUREACCESS_STREAMING, 640, 480)
                                : nullptr;
  if (!frame) return 1;
  std::vector<Uint32> pixels(640 * 480, 0xFF000080);
  SDL_UpdateTexture(frame, nullptr, pixels.data(), 640 * 4);
  bool changed = true;
  for (;;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) return 0;
      changed = true;
    }
    if (changed) {
      SDL_RenderClear(renderer);
      SDL_RenderCopy(renderer, frame, nullptr, nullptr);
      SDL_RenderPresent(renderer);
      changed = false;
    }
    SDL_Delay(1);
  }
}

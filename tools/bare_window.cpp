// The yardstick for the game's start: opens a GL window off screen, clears it and prints the time.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>

int main() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 768, 1024, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return 1;
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();

    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%f\n", std::chrono::duration<double, std::milli>(now).count());
    return 0;
}

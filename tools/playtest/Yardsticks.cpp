/*
 * Measures how fast the machine and the engine draw. measureFloor() times a bare GL workload, and
 * raceSpritesAgainstSdl() times the same moving sprites drawn by the engine and by SDL. Both time
 * each frame until GL has finished it, collect the times in Samples and go by the median. They
 * need a current GL context and a stage with a window size.
 */
#include "playtest/Yardsticks.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <chrono>
#include <glm/mat4x4.hpp>
#include <numeric>

#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {

constexpr int SPRITES = 2000;
constexpr int SPRITE_SIDE = 48;
constexpr int RACE_ROUNDS = 6;
constexpr int FRAMES_A_ROUND = 15;

// GL queues its commands and returns early. Reading a pixel back forces it to finish them, so the
// time taken covers the drawing and not just the queuing.
void awaitGl() {
    Color4 pixel;
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
}

Image translucentPattern(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // The casts wrap at 256: x = 52 gives 260, stored as 4. Across a sprite 48 wide, red
        // climbs to 235 without wrapping.
        for (int x = 0; x < width; ++x) image.at(x, y) = {uint8_t(x * 5), uint8_t(y * 5), uint8_t(x + y), 160};
    }
    return image;
}

struct Pose {
    Vec2 centre;
    float degrees;
};

// Depends only on its arguments and the window, so both contestants get the same poses. In a
// window of 960 by 640, sprite 10 in frame 2 is centred at 376.4,279 and turned by 16 degrees.
Pose poseOf(int sprite, int frame) {
    const Size window = stage().windowSize();
    return {{std::fmod(sprite * 37.3f + frame * 1.7f, window.width), std::fmod(sprite * 91.7f + frame, window.height)},
            sprite + frame * 3.0f};
}

/// The same sprites in a window of their own, drawn by SDL.
class SdlRival {
public:
    SdlRival() {
        const Size size = stage().windowSize();
        // The hints must come first: SDL reads driver and batching when it creates the renderer,
        // and the scale quality when it creates the texture. Naming a driver turns batching off
        // unless it is asked for.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window_ = SDL_CreateWindow("", 0, 0, size.width, size.height, SDL_WINDOW_OPENGL);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) throw std::runtime_error(SDL_GetError());
        texture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, SPRITE_SIDE, SPRITE_SIDE);
        SDL_UpdateTexture(texture_, nullptr, translucentPattern(SPRITE_SIDE, SPRITE_SIDE).bytes(), SPRITE_SIDE * 4);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }

    ~SdlRival() {
        // This frees the texture too, and it must come before the window goes.
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
    }

    void draw(int frame) {
        SDL_RenderClear(renderer_);
        for (int i = 0; i < SPRITES; ++i) {
            const auto [centre, degrees] = poseOf(i, frame);
            // SDL wants the corner, hence half a side off the centre. Without a pivot it turns the
            // box about its middle.
            const SDL_FRect box{centre.x - SPRITE_SIDE / 2, centre.y - SPRITE_SIDE / 2, SPRITE_SIDE, SPRITE_SIDE};
            SDL_RenderCopyExF(renderer_, texture_, nullptr, &box, degrees, nullptr, SDL_FLIP_NONE);
        }
        // Hands SDL's batch to GL; otherwise awaitGl() would not wait for the sprites still held
        // in it.
        SDL_RenderFlush(renderer_);
        awaitGl();
    }

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
};

Scene* stageSprites() {
    Scene* scene = Scene::create();
    Texture* texture = Texture::create(translucentPattern(SPRITE_SIDE, SPRITE_SIDE));
    for (int i = 0; i < SPRITES; ++i) scene->addChild(Sprite::createWithTexture(texture));
    stage().replaceScene(scene);
    return scene;
}

// Placing the sprites, the step and the filling of the draw list all count towards the engine's
// time.
void drawSprites(Runtime& runtime, Scene& scene, int frame) {
    for (int i = 0; i < SPRITES; ++i) {
        const auto [centre, degrees] = poseOf(i, frame);
        scene.getChildren()[i]->setPosition(centre);
        scene.getChildren()[i]->setRotation(degrees);
    }
    runtime.step();
    runtime.fillDrawList();
    drawToTheEnd(runtime);
}

}  // namespace

double Samples::percentile(int percent) const {
    if (values_.empty()) return 0;
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    // The index rounds down: for 10 values and 90 percent it is 9 * 90 / 100 = 8, the ninth
    // smallest. `percent` must lie between 0 and 100.
    return sorted[(sorted.size() - 1) * percent / 100];
}

double Samples::mean() const {
    return values_.empty() ? 0 : std::reduce(values_.begin(), values_.end()) / values_.size();
}

double monotonicMilliseconds() {
    // The steady clock does not jump when the wall clock is set. Its starting point is arbitrary,
    // so only differences mean anything.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double millisecondsOf(const std::function<void()>& work) {
    const double start = monotonicMilliseconds();
    work();
    return monotonicMilliseconds() - start;
}

void drawToTheEnd(Runtime& runtime) {
    runtime.drawFrame();
    awaitGl();
}

// Covers the whole window with four translucent layers a frame, using plain GL calls, and returns
// the median time in milliseconds.
double measureFloor() {
    constexpr int LAYERS = 4, FRAMES = 120;
    constexpr float CORNERS[] = {0, 0, 1, 0, 0, 1, 1, 1};
    const Size window = stage().windowSize();
    const Shader* shader = Shader::create(
        "attribute vec2 a_position; varying vec2 v;"
        "void main() { v = a_position; gl_Position = vec4(a_position * 2.0 - 1.0, 0.0, 1.0); }",
        "precision highp float; uniform sampler2D t; varying vec2 v; void main() { gl_FragColor = texture2D(t, v); }");
    std::vector<Texture*> layers;
    for (int i = 0; i < LAYERS; ++i) layers.push_back(Texture::create(translucentPattern(window.width, window.height)));

    const glm::mat4 unused(1.0f);
    shader->use(&unused[0].x);
    glViewport(0, 0, window.width, window.height);
    glEnableVertexAttribArray(Shader::POSITION);
    // No buffer may be bound here, or GL would take the pointer for an offset. It reads CORNERS at
    // each draw, so the array has to live until the loop ends.
    glVertexAttribPointer(Shader::POSITION, 2, GL_FLOAT, GL_FALSE, 0, CORNERS);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Samples frames;
    for (int frame = 0; frame < FRAMES; ++frame) {
        frames.add(millisecondsOf([&] {
            glClear(GL_COLOR_BUFFER_BIT);
            for (Texture* layer : layers) {
                glBindTexture(GL_TEXTURE_2D, layer->handle());
                glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            }
            awaitGl();
        }));
    }
    return frames.median();
}

double raceSpritesAgainstSdl(Runtime& runtime) {
    // Remembered because creating SDL's renderer makes another context current.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_GLContext context = SDL_GL_GetCurrentContext();
    const RefPtr<Scene> scene = stageSprites();

    Samples ours, theirs;
    {
        SdlRival rival;
        // In turns, so that whatever else the machine does weighs on both.
        for (int round = 0; round < RACE_ROUNDS; ++round) {
            for (int i = 0; i < FRAMES_A_ROUND; ++i) theirs.add(millisecondsOf([&] { rival.draw(i); }));
            // Without this the engine's GL calls would go to the rival's context.
            SDL_GL_MakeCurrent(window, context);
            for (int i = 0; i < FRAMES_A_ROUND; ++i)
                ours.add(millisecondsOf([&] { drawSprites(runtime, *scene.get(), i); }));
        }
    }
    // Done again once the rival is destroyed, so that the caller gets its own context back.
    SDL_GL_MakeCurrent(window, context);
    // Below 1 the engine is faster: 4 ms against 8 ms gives 0.5.
    return ours.median() / theirs.median();
}

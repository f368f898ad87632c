/*
 * Opens an SDL window with an OpenGL ES 2 context and turns SDL's events into the game's own,
 * located in points of a picture centred in the window. The picture's size is settled once, in
 * `open`; where it lies is worked out from the window's size whenever it is needed, so a resize
 * leaves nothing to update. `poll` drains SDL's queue through `translate`, which hands fingers and
 * the mouse alike to `addPointer`. The slots in `fingers_` outlive a call: they number the
 * pointers that are down.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <glm/common.hpp>
#include <optional>

namespace engine {
namespace {

using Kind = WindowEvent::Kind;

// Marks a free slot in `fingers_`. Both values sit at the far end of the range, to keep apart from
// the finger ids that SDL gives.
constexpr int64_t NO_POINTER = INT64_MIN;
constexpr int64_t MOUSE_POINTER = INT64_MIN + 1;

// SDL reads these when it creates the window and its context, so they have to be set before either
// exists.
void askForContext(const ContextAttributes& bits) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, bits.multisamples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, bits.multisamples);
}

/// Left to itself, SDL falls back to a driver that shows nothing. The environment's choice still holds.
void chooseDriver(bool offscreen) {
    const char* onScreen = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
    // A normal hint gives way to the environment's variable; the override for offscreen does not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : onScreen,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
}

// One factor for both sides keeps the shape, and the 1 keeps a small window from growing. With
// 1920 by 1080 usable, 768 by 1024 is scaled by 0.92 * 1080 / 1024, about 0.97, to some 745 by
// 994.
Size shrunkToScreen(Size size) {
    constexpr float ROOM_FOR_FRAME = 0.92f;
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return size;
    return size * std::min({1.0f, ROOM_FOR_FRAME * screen.w / size.width, ROOM_FOR_FRAME * screen.h / size.height});
}

Size pictureOf(Size screen, float narrowestShape, float widestShape) {
    // With a widest shape of 0.75, a screen of 1024 by 768 gives a picture of 576 by 768.
    if (widestShape > 0 && screen.width > widestShape * screen.height) {
        return {std::round(widestShape * screen.height), screen.height};
    }
    // With a narrowest shape of 0.75, a screen of 600 by 1000 gives a picture of 600 by 800.
    if (narrowestShape > 0 && screen.width < narrowestShape * screen.height) {
        return {screen.width, std::round(screen.width / narrowestShape)};
    }
    return screen;
}

/// The mouse names a whole point of the window, so that the first column of a bar lies beside the picture's last one.
Vec2 pixelCentre(int x, int y) {
    return {x + 0.5f, y + 0.5f};
}

// Other keys yield nothing and are dropped; typed characters arrive as `Text` instead.
std::optional<Key> keyFor(SDL_Keycode code) {
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return Key::Back;
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return Key::Enter;
    if (code == SDLK_BACKSPACE) return Key::Backspace;
    return std::nullopt;
}

}  // namespace

std::unique_ptr<Window> Window::open(const Settings& settings, const ContextAttributes& bits, std::string& error) {
    chooseDriver(settings.offscreen);
    // Without SDL's handlers an interrupt ends an offscreen run directly; with them it arrives as
    // SDL_QUIT. SDL reads this hint as it starts, so it comes before the call below.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, settings.offscreen ? "1" : "0");
    // Otherwise SDL would report each touch a second time as a mouse button, and it would take a
    // second finger slot.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front counts as a touch too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = "there is no display to open a window on";
        return nullptr;
    }

    askForContext(bits);
    const Size size = settings.offscreen ? settings.size : shrunkToScreen(settings.size);
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window || !SDL_GL_CreateContext(window)) {
        error = std::string("cannot open a window with OpenGL ES 2: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    // The picture is made from the size asked for, not the shrunk one: a smaller window shows the
    // same points at a smaller scale.
    return std::unique_ptr<Window>(
        new Window(window, pictureOf(settings.size, settings.narrowestShape, settings.widestShape)));
}

// Works in whichever unit it is given: pixels for `pictureBox`, the window's own units for
// `addPointer`. A picture of 768 by 1024 in 1920 by 1080 is scaled by 1.0547 to 810 by 1080, with
// its left edge at 555. The extent is at least 1, so that `addPointer` can divide by it.
Rect Window::fitInto(int width, int height) const {
    const float scale = std::min(width / size_.width, height / size_.height);
    const Vec2 extent = glm::max(glm::round(size_.toVec2() * scale), 1.0f);
    return {glm::floor((Vec2(width, height) - extent) / 2.0f), {extent.x, extent.y}};
}

Rect Window::pictureBox() const {
    const Size surface = surfaceSize();
    return fitInto(surface.width, surface.height);
}

Size Window::surfaceSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return Size(width, height);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

std::vector<WindowEvent> Window::poll(bool wait) {
    // Given null, SDL leaves the event in its queue, where the loop below picks it up.
    if (wait) SDL_WaitEvent(nullptr);
    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) translate(event, events);
    return events;
}

void Window::translate(const SDL_Event& event, std::vector<WindowEvent>& events) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const auto addFinger = [&](Kind kind) {
        if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // Not a touch pad.
        // SDL gives a finger's place as a share of the window, from 0 to 1.
        addPointer(kind, event.tfinger.fingerId, {event.tfinger.x * width, event.tfinger.y * height}, events);
    };
    const auto addButton = [&](Kind kind) {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        addPointer(kind, MOUSE_POINTER, pixelCentre(event.button.x, event.button.y), events);
    };
    const auto addKey = [&](Kind kind) {
        if (const auto key = keyFor(event.key.keysym.sym)) events.push_back({.kind = kind, .key = *key});
    };

    switch (event.type) {
        case SDL_FINGERDOWN: return addFinger(Kind::TouchBegan);
        case SDL_FINGERMOTION: return addFinger(Kind::TouchMoved);
        case SDL_FINGERUP: return addFinger(Kind::TouchEnded);
        case SDL_MOUSEBUTTONDOWN: return addButton(Kind::TouchBegan);
        case SDL_MOUSEBUTTONUP: return addButton(Kind::TouchEnded);
        case SDL_MOUSEMOTION:
            return addPointer(Kind::TouchMoved, MOUSE_POINTER, pixelCentre(event.motion.x, event.motion.y), events);
        case SDL_KEYDOWN: return addKey(Kind::KeyPressed);
        case SDL_KEYUP: return addKey(Kind::KeyReleased);
        case SDL_TEXTINPUT: return events.push_back({.kind = Kind::Text, .text = event.text.text});
        case SDL_QUIT: return events.push_back({Kind::Closed});
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                // Fingers that are down get no `TouchEnded`. Their later moves and releases find
                // no slot and are dropped.
                case SDL_WINDOWEVENT_HIDDEN: fingers_.clear(); return events.push_back({Kind::Hidden});
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: return events.push_back({Kind::Shown});
            }
    }
}

/// A touch that begins on a bar is not the game's. One that began in the picture and slides onto a bar stays at its
/// edge.
void Window::addPointer(Kind kind, int64_t pointer, Vec2 position, std::vector<WindowEvent>& events) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Rect box = fitInto(width, height);
    // SDL counts from the top and the box from the bottom, hence the flip. Within the picture both
    // shares lie between 0 and 1.
    const Vec2 share = (Vec2(position.x, height - position.y) - box.origin) / box.size.toVec2();

    auto slot = std::ranges::find(fingers_, pointer);
    if (slot == fingers_.end()) {
        // Only a beginning inside the picture takes a slot. This also drops the mouse's moves
        // while its button is up.
        if (kind != Kind::TouchBegan || share != glm::clamp(share, 0.0f, 1.0f)) return;
        // Freed slots are reused rather than erased, so the other fingers keep their numbers. If
        // finger 0 lifts while 1 stays down, the next touch is 0 again.
        slot = std::ranges::find(fingers_, NO_POINTER);
        if (slot == fingers_.end()) slot = fingers_.insert(slot, pointer);
    }
    *slot = kind == Kind::TouchEnded ? NO_POINTER : pointer;
    const WindowEvent event{kind, static_cast<int>(slot - fingers_.begin()),
                            glm::clamp(share, 0.0f, 1.0f) * size_.toVec2()};

    // A mouse reports many times a frame, and the game expects one move a frame, as from a touch screen.
    const bool continues = !events.empty() && events.back().kind == kind && events.back().finger == event.finger;
    // Only the event directly before is replaced, so a move never passes a beginning, an end or
    // another finger's move.
    if (continues && kind == Kind::TouchMoved) events.pop_back();
    events.push_back(event);
}

}  // namespace engine

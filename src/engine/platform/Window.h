#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/platform/Key.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// Bits asked of the GL surface.
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisamples = 0;
};

struct WindowEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, KeyPressed, KeyReleased, Text, Hidden, Shown, Closed };

    Kind kind;
    int finger = 0;
    Vec2 location{0, 0};  // In points.
    Key key = Key::Back;
    std::string text;
};

/// The program's one window with its GL context. It shows a picture of a fixed size in points, as large as fits,
/// centred between plain bars that take no touches. The mouse is finger 0, and Escape is the back key.
class Window {
public:
    struct Settings {
        std::string title;
        /// The screen the window stands for, in points.
        Size size{768, 1024};
        /// Needs no display; one pixel a point.
        bool offscreen = false;
        /// The shapes, width over height, that the picture keeps to, 0 leaving a side open. A wider screen shows the
        /// picture at its widest shape and the screen's height, with bars at the sides; a narrower one at its
        /// narrowest and the screen's width, with bars above and below.
        float narrowestShape = 0, widestShape = 0;
    };

    /// Null, with the reason in `error`, when there is no display or no GL. The context lasts as long as the
    /// process, because caches hold textures to the end.
    static std::unique_ptr<Window> open(const Settings& settings, const ContextAttributes& bits, std::string& error);

    /// The picture in points: the whole screen, or its middle part when the screen is wider or narrower than the
    /// picture may be.
    Size pictureSize() const { return size_; }
    /// Where the picture lies, in pixels from the surface's bottom left.
    Rect pictureBox() const;
    /// The whole surface in pixels, bars and all.
    Size surfaceSize() const;
    void present();

    /// What has happened since the last call. With `wait`, sleeps until something has.
    std::vector<WindowEvent> poll(bool wait);

private:
    Window(SDL_Window* window, Size size) : window_(window), size_(size) {}

    Rect fitInto(int width, int height) const;
    void translate(const SDL_Event& event, std::vector<WindowEvent>& events);
    void addPointer(WindowEvent::Kind kind, int64_t pointer, Vec2 position, std::vector<WindowEvent>& events);

    SDL_Window* window_;
    Size size_;
    std::vector<int64_t> fingers_;  // The system's pointer for each finger id.
};

}  // namespace engine

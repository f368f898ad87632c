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

/// The program's one window with its GL context. It shows a picture of a fixed size in points, as large as fits.
/// The mouse is finger 0, and Escape is the back key.
class Window {
public:
    struct Settings {
        std::string title;
        Size size{768, 1024};
        /// Needs no display; one pixel a point.
        bool offscreen = false;
    };

    /// Null, with the reason in `error`, when there is no display or no GL. The context lasts as long as the
    /// process, because caches hold textures to the end.
    static std::unique_ptr<Window> open(const Settings& settings, const ContextAttributes& bits, std::string& error);

    /// Where the picture lies, in pixels from the surface's bottom left.
    Rect pictureBox() const;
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

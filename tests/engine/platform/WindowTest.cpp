/*
 * Opens the engine on a screen wider and on one taller than the shapes it allows, and checks that
 * the picture sits between black bars and that presses land where they show. The fixture puts a
 * red and a blue block at the picture's two ends next to the bars and records the place of each
 * touch it hears. Mouse events go into SDL's queue and are heard once takeEvents has run. Both
 * screens share the tests, because places are given along and across the bars.
 */
#include <SDL.h>

#include "support/EngineTest.h"

using namespace engine;

namespace {

/// A screen and where the picture lies on it, in points from the screen's top left, for pictures from 9:19.5 to 3:4.
struct Screen {
    Size size;
    Rect picture;
};

// At 3:4 a height of 768 gives a width of 576, which leaves (1024 - 576) / 2 = 224 on each side.
// At 9:19.5 a width of 450 gives a height of 975, which leaves 75 above and below.
const Screen WIDE{{1024, 768}, {{224, 0}, {576, 768}}}, TALL{{450, 1125}, {{0, 75}, {450, 975}}};

// GoogleTest finds this by the type's namespace and uses it to print the parameter.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.size.width << "x" << screen.size.height;
}

/// Thin blocks line the picture's first and last ten points across the bars, the low one left or at the bottom.
class WindowTest : public EngineTest, public testing::WithParamInterface<Screen> {
protected:
    WindowTest() : EngineTest(GetParam().size, 9 / 19.5f, 3.0f / 4) {
        const Size picture = GetParam().picture.size;
        const Vec2 across = sideBars() ? Vec2(1, 0) : Vec2(0, 1);
        const Size thin = sideBars() ? Size(10, picture.height) : Size(picture.width, 10);
        low_ = addBlock({{0, 0}, thin}, RED);
        high_ = addBlock({across * (picture.toVec2() - 10.0f), thin}, BLUE);
        auto* listener = make<TouchListener>();
        listener->onBegan = [this](const Touch& touch) { return heard_.push_back(touch.location), true; };
        listener->onMoved = [this](const Touch& touch) { heard_.push_back(touch.location); };
        listener->onEnded = [this](const Touch& touch) { heard_.push_back(touch.location); };
        dispatcher().addFixed(listener, 0, scene());
    }

    static constexpr Color4 RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, BLACK{0, 0, 0, 255};

    static bool sideBars() { return GetParam().picture.origin.x > 0; }

    /// A point of the screen, counted from its top left as the system does, `along` the bars from the picture's low
    /// edge and `across` them from the picture's middle.
    static glm::ivec2 place(float along, float across) {
        const Rect picture = GetParam().picture;
        const Vec2 middle = picture.centre();
        // The screen counts y downwards, so on the tall one the low edge is the picture's last
        // row: place(0, 0) is (225, 1049), and -1 along gives 1050, the first row of the bar. On
        // the wide one place(0, 0) is (224, 384).
        return sideBars() ? glm::ivec2(picture.minX() + along, middle.y + across)
                          : glm::ivec2(middle.x + across, picture.maxY() - 1 - along);
    }

    /// What the mouse does at a point of the screen.
    static void mouse(Uint32 type, glm::ivec2 at) {
        // SDL_Event is a union, so just the member that belongs to the type is filled.
        SDL_Event event{};
        if (type == SDL_MOUSEMOTION) {
            event.motion = {.type = type, .state = SDL_BUTTON_LMASK, .x = at.x, .y = at.y};
        } else {
            event.button = {.type = type, .button = SDL_BUTTON_LEFT, .clicks = 1, .x = at.x, .y = at.y};
        }
        SDL_PushEvent(&event);
    }

    void takeEvents() {
        player().runtime().takeWindowEvents();
        player().frame();
    }

    /// The block under the place where the press was heard, or "none" when the press reached nothing.
    std::string pressedBlock() {
        // The first place heard is that of the press, so the list has to be cleared before the
        // next press.
        if (heard_.empty()) return "none";
        const Vec2 at = heard_.front();
        return low_->getBoundingBox().contains(at) ? "low" : high_->getBoundingBox().contains(at) ? "high" : "between";
    }

    Sprite *low_, *high_;
    std::vector<Vec2> heard_;
};

}  // namespace

TEST_P(WindowTest, ThePictureKeepsItsShapeBetweenBars) {
    const Rect picture = GetParam().picture;
    EXPECT_EQ(stage().windowSize(), picture.size);
    EXPECT_EQ(screenshot().width(), picture.size.width);
    // With true the bars are in the image, so its size is the screen's and not the picture's.
    const Image screen = player().runtime().screenshot(true);
    ASSERT_EQ(screen.width(), GetParam().size.width);
    ASSERT_EQ(screen.height(), GetParam().size.height);
    const auto pixel = [&](float along) {
        const glm::ivec2 at = place(along, 0);
        return screen.at(at.x, at.y);
    };
    const float length = sideBars() ? picture.size.width : picture.size.height;
    // The four points are the pixels on either side of the picture's two edges, so a shift by one
    // pixel would show.
    EXPECT_TRUE(isNear(pixel(-1), BLACK));
    EXPECT_TRUE(isNear(pixel(0), RED));
    EXPECT_TRUE(isNear(pixel(length - 1), BLUE));
    EXPECT_TRUE(isNear(pixel(length), BLACK));
}

TEST_P(WindowTest, APressLandsWhereItShowsAndABarTakesNone) {
    const float length = sideBars() ? GetParam().picture.size.width : GetParam().picture.size.height;
    // The bar is 224 wide or 75 high. The first and last cases below are therefore the outermost
    // pixels of the screen: 0 and 1023 on the wide one, 1124 and 0 on the tall one.
    const float bar = sideBars() ? GetParam().picture.minX() : GetParam().picture.minY();
    const float breadth = sideBars() ? GetParam().picture.size.height : GetParam().picture.size.width;
    const struct {
        float along, across;
        std::string block;
    } cases[] = {
        {-bar, 0, "none"},
        {-1, 0, "none"},
        {0, 0, "low"},
        {0, -breadth / 2, "low"},
        {0, breadth / 2 - 1, "low"},
        {20, 0, "between"},
        {length - 1, 0, "high"},
        {length, 0, "none"},
        {length + bar - 1, 0, "none"},
    };
    for (const auto& press : cases) {
        heard_.clear();
        mouse(SDL_MOUSEBUTTONDOWN, place(press.along, press.across));
        mouse(SDL_MOUSEBUTTONUP, place(press.along, press.across));
        takeEvents();
        EXPECT_EQ(pressedBlock(), press.block) << "at " << press.along << " along, " << press.across << " across";
        // Two places are the press and its release. After a press on a bar the release is not
        // heard either.
        EXPECT_EQ(heard_.size(), press.block == "none" ? 0 : 2) << "at " << press.along << ", " << press.across;
    }
}

TEST_P(WindowTest, ATouchThatSlidesOntoABarStaysAtThePicturesEdge) {
    mouse(SDL_MOUSEBUTTONDOWN, place(100, 0));
    takeEvents();
    mouse(SDL_MOUSEMOTION, place(-10, 0));
    takeEvents();
    mouse(SDL_MOUSEBUTTONUP, place(-10, 0));
    takeEvents();
    // The checks below index the list, so a shorter one has to end the test here.
    ASSERT_EQ(heard_.size(), 3);
    EXPECT_TRUE(low_->getBoundingBox().contains(heard_[1]));
    // The press at 100 counts from the middle of its pixel, 100.5, and the slide to -10 is held at
    // the edge, 0.
    EXPECT_TRUE(isNear(heard_[1] - heard_[0], (sideBars() ? Vec2(-1, 0) : Vec2(0, -1)) * 100.5f));
    EXPECT_EQ(heard_[2], heard_[1]);
}

// The suffix replaces the parameter's number in the test's name and may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(WideAndTall, WindowTest, testing::Values(WIDE, TALL),
                         [](const auto& info) { return info.param.picture.origin.x > 0 ? "Wide" : "Tall"; });

/*
 * Draws small scenes and compares single pixels with the colours expected there, for sprites,
 * sheets, blending, clipping, render textures and shaders. Pictures and sheets are mostly written
 * to the writable folder first, so a test knows their content exactly. Scene points count from the
 * bottom left, while pictures and the places in a sheet count from the top left. Tests about
 * faults catch the log with a sink and remove it before the captured list goes away.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"
#include "support/Damage.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color4 RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, DARK{0, 0, 0, 255};

class DrawingTest : public EngineTest {
protected:
    /// 40 pixels square: red at the top left, green at the top right, clear below.
    static std::string writePicture() {
        // The half that is not painted stays clear, so the background shows through it.
        Image image(40, 40);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 40; ++x) image.at(x, y) = x < 20 ? RED : GREEN;
        }
        const std::string path = files::writableDirectory() + "picture.png";
        image.save(path);
        return path;
    }

    /// A sheet's array of numbers, as the file spells them.
    static std::string numbers(const std::string& key, const std::vector<std::string>& values) {
        // The values go in as text, so "nan", "inf" and "1e30" reach the sheet's reader as they
        // stand. An empty list gives an array without numbers.
        std::string text = "<key>" + key + "</key><array>";
        for (const std::string& value : values) text += "<real>" + value + "</real>";
        return text + "</array>";
    }

    Sprite* inCorner(Sprite* sprite) {
        // With the anchor in the corner, a point of the scene is the same point of the sprite,
        // counted from its bottom left.
        sprite->setAnchorPoint({0, 0});
        scene()->addChild(sprite);
        return sprite;
    }

    ClippingNode* addClip(const Rect& box, Node* parent) {
        // The block is a child of the stencil and not the stencil itself, so a test that changes
        // its opacity has to go through getChildren().
        Node* stencil = Node::create();
        addBlock(box, RED, stencil);
        ClippingNode* clip = ClippingNode::create(stencil);
        parent->addChild(clip);
        return clip;
    }
};

}  // namespace

TEST_F(DrawingTest, ShowsAPictureUprightFlippedOrInPart) {
    const std::string file = writePicture();
    Sprite* sprite = inCorner(Sprite::create(file));
    EXPECT_EQ(pixelAt({10, 30}), RED);
    EXPECT_EQ(pixelAt({10, 10}), DARK);
    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    // Turned both ways, the green quarter moves from the top right to the bottom left and the red
    // one to the bottom right, which leaves the top left clear.
    EXPECT_EQ(pixelAt({10, 10}), GREEN);
    EXPECT_EQ(pixelAt({10, 30}), DARK);

    sprite->removeFromParent();
    // The part counts from the picture's top left, so it is the upper half of the green quarter.
    EXPECT_EQ(inCorner(Sprite::create(file, {20, 0, 20, 10}))->getContentSize(), Size(20, 10));
    EXPECT_EQ(pixelAt({10, 5}), GREEN);
}

TEST_F(DrawingTest, SpritesOfOnePictureShareItsFrameWhileAnyHoldsIt) {
    const std::string file = writePicture();
    Sprite* first = inCorner(Sprite::create(file));
    EXPECT_EQ(Sprite::create(file)->getSpriteFrame(), first->getSpriteFrame());
    EXPECT_NE(Sprite::create(file, {0, 0, 20, 20})->getSpriteFrame(), first->getSpriteFrame());
    // A weak pointer does not keep the frame alive, so it can show when the last holder has let
    // go.
    const WeakPtr<SpriteFrame> shared = first->getSpriteFrame();

    first->removeFromParent();
    player().frame();
    textures().removeUnused();
    // After the removal, a whole frame and the clearing of textures, nothing may hold the frame
    // any more, the cache included.
    EXPECT_FALSE(shared);
    Sprite* again = inCorner(Sprite::create(file));
    EXPECT_EQ(again->getTexture(), textures().load(file));
    EXPECT_EQ(pixelAt({10, 30}), RED);
    EXPECT_EQ(pixelAt({30, 30}), GREEN);
}

TEST_F(DrawingTest, ATrimmedFrameKeepsItsPlaceAndOutlivesItsSheet) {
    const std::string sheet = files::writableDirectory() + "sheet.plist";
    // The frame is 100 square, and its kept part starts 50 from the left and 10 from the top, 40
    // square. In the scene that is 50 to 90 both across and up. The green 20 by 20 piece of the
    // texture is stretched over it.
    files::write(sheet, "<plist><dict><key>texture</key><string>" + writePicture() +
                            "</string><key>frames</key><dict><key>leaf</key><dict>" + numbers("size", {"100", "100"}) +
                            numbers("trim", {"50", "10", "40", "40"}) + numbers("rect", {"20", "0", "20", "20"}) +
                            "</dict></dict></dict></plist>");
    ASSERT_TRUE(spriteFrames().addSheet(sheet));
    inCorner(Sprite::createWithSpriteFrameName("leaf"));
    // The sheet goes while the sprite still uses its frame: the name is no longer found, but the
    // picture must still be drawn.
    spriteFrames().removeSheet(sheet);
    player().frame();
    textures().removeUnused();

    EXPECT_EQ(spriteFrames().find("leaf"), nullptr);
    EXPECT_EQ(pixelAt({70, 70}), GREEN);
    // Just below the kept part. Were the 10 counted from the bottom, the part would reach from 10
    // to 50 and this point would be green.
    EXPECT_EQ(pixelAt({70, 45}), DARK);
    EXPECT_EQ(pixelAt({45, 70}), DARK);
}

// A frame with a number that no picture can have is missing: it gets the stand-in, and one line that names the sheet
// and the frame. Its neighbours are whole.
TEST_F(DrawingTest, AFrameWithANumberNoPictureCanHaveIsMissingAndNamedWithItsSheet) {
    const std::vector<std::string> SIZE{"20", "20"}, PART{"0", "0", "20", "20"};
    const struct {
        const char* frame;
        std::vector<std::string> size, trim, rect;
        std::string says;
    } cases[] = {
        {"whole", SIZE, PART, PART, ""},
        {"nan", {"nan", "20"}, PART, PART, "a size of nan x 20"},
        {"inf", {"20", "inf"}, PART, PART, "a size of 20 x inf"},
        {"negative", {"-1", "20"}, PART, PART, "a size of -1 x 20"},
        {"huge", {"1e30", "20"}, PART, PART, "a size of 1e+30 x 20"},
        {"zero", {"20", "0"}, PART, PART, "a size of 20 x 0"},
        {"without a size", {}, PART, PART, "a size of 0 x 0"},
        {"kept from nan", SIZE, {"nan", "0", "20", "20"}, PART, "a kept part that is not four lengths"},
        {"kept from before the picture", SIZE, {"0", "-5", "20", "20"}, PART, "a kept part that is not four lengths"},
        {"kept to inf", SIZE, {"0", "0", "inf", "20"}, PART, "a kept part that is not four lengths"},
        {"placed far off", SIZE, PART, {"1e30", "0", "20", "20"}, "a place in its texture that is not four lengths"},
        {"placed nan wide", SIZE, PART, {"0", "0", "20", "nan"}, "a place in its texture that is not four lengths"},
    };
    // The frames share one sheet, so a bad one that spoiled its neighbours would show in "whole".
    std::string frames;
    for (const auto& with : cases) {
        frames += std::string("<key>") + with.frame + "</key><dict>" + numbers("size", with.size) +
                  numbers("trim", with.trim) + numbers("rect", with.rect) + "</dict>";
    }
    const std::string sheet = files::writableDirectory() + "sheet.plist";
    files::write(sheet, "<plist><dict><key>texture</key><string>" + writePicture() +
                            "</string><key>frames</key><dict>" + frames + "</dict></dict></plist>");
    std::vector<std::string> lines;
    log::setSink([&](const std::string& line) { lines.push_back(line); });
    // Bad frames do not make the sheet itself fail.
    ASSERT_TRUE(spriteFrames().addSheet(sheet));

    std::vector<std::string> expected;
    for (const auto& with : cases) {
        SCOPED_TRACE(with.frame);
        // The frame is asked for here and again by the sprite below, yet one line is expected for
        // it, in the order of the cases.
        EXPECT_EQ(spriteFrames().find(with.frame) != nullptr, with.says.empty());
        Sprite* sprite = Sprite::createWithSpriteFrameName(with.frame);
        EXPECT_EQ(sprite->getContentSize(), with.says.empty() ? Size(20, 20) : Size(1, 1));
        if (!with.says.empty())
            expected.push_back(std::string("assets: error: cannot load ") + with.frame + ": \"" + sheet +
                               "\" gives it " + with.says);
    }
    log::setSink({});
    EXPECT_EQ(lines, expected);
    inCorner(Sprite::createWithSpriteFrameName("whole"));
    EXPECT_EQ(pixelAt({10, 10}), RED);
}

// A packaged picture damaged at its own size keeps its size and shows nothing; so does a frame that no sheet has. A
// picture from anywhere else gives null, and a font that does not load gives the system's.
TEST_F(DrawingTest, WhatDoesNotLoadLeavesAGapAndIsLoggedOnce) {
    constexpr char PACKAGED[] = "home.png";
    const std::string over = files::writableDirectory() + "over/";
    std::filesystem::create_directory(over);
    // The good bytes have to be read before the overlay is set, for afterwards the same name gives
    // the garbled copy.
    std::string garbled = files::read(PACKAGED).value();
    for (char& byte : garbled) byte ^= 0x5a;
    files::write(over + PACKAGED, garbled);
    files::setAssetOverlay(over);
    std::string errors;
    const Json::Value index = json::parse(files::read("pictures.json").value(), errors).value();
    // The size expected comes from pictures.json, which lists width and height under the picture's
    // name.
    const Size packagedSize(index[PACKAGED][0].asFloat(), index[PACKAGED][1].asFloat());
    const std::string cutOff = files::writableDirectory() + "cut.png";
    // Fifty bytes keep the PNG signature and header, 33 bytes together, but not the pixels: the
    // file starts like a picture and then ends.
    files::write(cutOff, files::read(writePicture())->substr(0, 50));
    addBlock({0, 0, 200, 200}, RED);

    std::vector<std::string> lines;
    log::setSink([&](const std::string& line) { lines.push_back(line); });
    // The second round asks for the same things again and must add no line.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
        EXPECT_EQ(Sprite::create(cutOff), nullptr);
        EXPECT_FALSE(spriteFrames().addSheet("title.png"));

        Sprite* packaged = inCorner(Sprite::create(PACKAGED));
        EXPECT_EQ(packaged->getContentSize(), packagedSize);
        EXPECT_EQ(Sprite::createOrNull(PACKAGED), nullptr);
        EXPECT_EQ(textures().loadOrNull(PACKAGED), nullptr);
        Sprite* frame = inCorner(Sprite::createWithSpriteFrameName("no frame"));
        EXPECT_EQ(frame->getContentSize(), Size(1, 1));
        frame->setScale(100);
        EXPECT_EQ(pixelAt({10, 10}), RED);

        Label* label = Label::createWithTTF("text", "nowhere.ttf", 20);
        EXPECT_TRUE(label->usesSystemFont());
        EXPECT_GT(label->getContentSize().width, 0);
    }
    log::setSink({});
    // Left in place, the overlay would give later tests in this process the garbled picture.
    files::setAssetOverlay({});
    // One line each for nowhere.png, the cut picture, title.png as a sheet, the packaged picture,
    // the frame without a sheet and the font.
    EXPECT_THAT(lines, testing::SizeIs(6));
}

// Pictures are decoded on threads of their own, several at once. What each decoder says goes into the line that names
// its own file: damaged in two ways, each picture's line says which.
TEST_F(DrawingTest, PicturesDecodedAtOnceAreEachNamedWithWhatTheirDecoderSaid) {
    const std::string whole = files::read("war_bimbi.png").value();
    std::string badHeader = whole, badPixels = whole;
    // A PNG starts with 8 bytes of signature, 4 of length, 4 of type and 13 of header data, so the
    // header's checksum begins at byte 29.
    constexpr size_t HEADER_CHECKSUM = 29;
    badHeader[HEADER_CHECKSUM] ^= 1;
    // The damage lies in the middle of the file, so the header still passes and the decoder stops
    // later, with other words.
    garble(badPixels, whole.size() / 2, whole.size() / 2 + 64);
    std::mutex mutex;
    std::vector<std::string> lines;
    log::setSink([&](const std::string& line) {
        // The sink is called from the decoding threads, so the list is locked here and in count()
        // below.
        const std::lock_guard lock(mutex);
        lines.push_back(line);
    });
    constexpr int PICTURES = 8;
    // Holds the textures while their pictures are being decoded.
    std::vector<RefPtr<Texture>> decoding;
    for (int i = 0; i < PICTURES; ++i)
        decoding.emplace_back(Texture::createInBackground(i % 2 ? badHeader : badPixels, {}, format("%d.png", i)));
    const auto count = [&] {
        const std::lock_guard lock(mutex);
        return lines.size();
    };
    // Waits at most 1000 times 10 milliseconds, about ten seconds, and stops as soon as the eight
    // lines are there.
    for (int tries = 0; tries < 1000 && count() < PICTURES; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    log::setSink({});

    ASSERT_EQ(lines.size(), PICTURES);
    for (int i = 0; i < PICTURES; ++i) {
        const std::string said = format("assets: error: cannot load %d.png: its decoder says: libpng error: ", i);
        // The threads may finish in any order, so a line is looked up by its file's name and not
        // by its place.
        const auto line = std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(said); });
        ASSERT_NE(line, lines.end()) << i;
        // Odd numbers were given the damaged header and even ones the damaged pixels, so a message
        // that went to the wrong file would show.
        EXPECT_EQ(line->ends_with("IHDR: CRC error"), i % 2 == 1) << *line;
    }
}

TEST_F(DrawingTest, BlendsInDepthOrderAndCascadesOnlyWhenAsked) {
    const Rect box(0, 0, 50, 50);
    Node* parent = Node::create();
    scene()->addChild(parent);
    Sprite* top = addBlock(box, {0, 0, 255, 128}, parent);
    // Added later but at depth -1, so it is drawn beneath the blue block.
    addBlock(box, RED, scene(), -1);
    parent->setOpacity(0);
    // The parent's opacity of 0 does not reach its child yet. Blue at 128 of 255 covers half the
    // red: 255 * 127 / 255 = 127 red stays and 128 blue is added.
    EXPECT_TRUE(isNear(pixelAt({25, 25}), {127, 0, 128, 255}));
    top->setBlend(Blend::Additive);
    // Additive keeps all the red beneath and adds the 128 of blue.
    EXPECT_TRUE(isNear(pixelAt({25, 25}), {255, 0, 128, 255}));
    top->setColor({255, 255, 128});
    // The tint multiplies: 128 * 128 / 255 is about 64.
    EXPECT_TRUE(isNear(pixelAt({25, 25}), {255, 0, 64, 255}));
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(pixelAt({25, 25}), RED);
}

TEST_F(DrawingTest, MoreSpritesThanOneCallHoldsStillDraw) {
    SpriteBatch* batch = SpriteBatch::create(writePicture());
    scene()->addChild(batch);
    for (int i = 0; i < 17000; ++i) {
        Sprite* sprite = Sprite::createWithTexture(batch->getTexture());
        // The picture is 40 wide and centred, so at -19 it reaches from -39 to 1 and still touches
        // the screen. The last sprite alone lies at 300, where its green quarter covers (310,
        // 310).
        sprite->setPosition(i < 16999 ? Vec2(-19, 0) : Vec2(300, 300));
        batch->addChild(sprite);
    }
    // One texture and one batch would fit a single call but for their number. The last sprite
    // falls into the second call, so its pixel below shows that this one is drawn too.
    EXPECT_EQ(player().runtime().fillDrawList().drawCalls(), 2u);
    EXPECT_EQ(pixelAt({310, 310}), GREEN);
}

TEST_F(DrawingTest, ClipsNestInvertAndLeaveNoTrace) {
    const Rect everything(0, 0, 400, 400);
    ClippingNode* outer = addClip({0, 0, 200, 100}, scene());
    addBlock(everything, RED, outer);
    ClippingNode* inner = addClip({100, 0, 200, 100}, outer);
    addBlock(everything, GREEN, inner);
    // Drawn after the nested pair and away from it: a stencil left over from them would hide this
    // block.
    addBlock(everything, BLUE, addClip({0, 200, 100, 100}, scene()));
    const auto row = [this] { return std::vector{pixelAt({50, 50}), pixelAt({150, 50}), pixelAt({250, 50})}; };

    // The outer clip covers 0 to 200 and the inner one 100 to 300, so green shows where they
    // overlap, at 150. At 250 the inner clip is open but the outer one is not.
    EXPECT_EQ(row(), (std::vector{RED, GREEN, DARK}));
    EXPECT_EQ(pixelAt({50, 250}), BLUE);
    inner->setInverted(true);
    // The inner clip now shows its content outside 100 to 300, still within the outer one, so
    // green moves to 50.
    EXPECT_EQ(row(), (std::vector{GREEN, RED, DARK}));
    outer->setInverted(true);
    // Outside the outer clip lies 250. The inner clip, still inverted, is closed there, so the
    // outer block's red shows.
    EXPECT_EQ(row(), (std::vector{DARK, DARK, RED}));

    outer->setInverted(false);
    // An opacity of 100 is 100 / 255, about 0.39, which passes the threshold of 0.3 but not that
    // of 0.5.
    outer->getStencil()->getChildren()[0]->setOpacity(100);
    outer->setAlphaThreshold(0.3f);
    EXPECT_EQ(pixelAt({150, 50}), RED);
    outer->setAlphaThreshold(0.5f);
    EXPECT_EQ(pixelAt({150, 50}), DARK);
}

TEST_F(DrawingTest, ARenderTextureKeepsClipsErasesAndSaves) {
    RenderTexture* canvas = RenderTexture::create({100, 100}, Stencil::Yes, 2);
    Node* drawing = Node::create();
    // The clip leaves the canvas's upper half open, and the drawing is never added to the scene:
    // render() draws it straight onto the canvas.
    addBlock({0, 0, 100, 100}, {255, 0, 0, 128}, addClip({0, 50, 100, 50}, drawing));
    canvas->render(*drawing);
    Sprite* rubber = addBlock({50, 0, 50, 100}, BLUE, Node::create());
    rubber->setBlend(Blend::Erase);
    // The second render keeps what the first one drew. The rubber's blue leaves no colour and
    // takes away what lies under it, the right half.
    canvas->render(*rubber);
    inCorner(canvas);

    // On the black scene the half clear red shows as 128, while the canvas itself keeps the full
    // red with an alpha of 128.
    EXPECT_TRUE(isNear(pixelAt({25, 75}), {128, 0, 0, 255}));
    EXPECT_TRUE(isNear(canvas->target().readPixel({25, 75}), {255, 0, 0, 128}));
    EXPECT_EQ(canvas->target().readPixel({25, 25}), Color4{});
    EXPECT_EQ(canvas->target().readPixel({75, 75}), Color4{});

    const std::string path = files::writableDirectory() + "canvas.png";
    ASSERT_TRUE(canvas->target().read().save(path));
    // The image has two pixels to a point and counts from the top, so (50, 50) is the point (25,
    // 75) read above.
    EXPECT_TRUE(isNear(Image::load(path)->at(50, 50), {255, 0, 0, 128}));
}

TEST_F(DrawingTest, ACustomShaderDrawsPoints) {
    struct Dot : Node {
        void draw(DrawList& list, const Transform& toWorld) override {
            const Vec2 point[] = {{100, 200}};
            // The two uniforms named here are the test's own, and their names must match those in
            // the shaders. The projection comes from the engine.
            list.addPoints({}, toWorld, point, {shader, {{"u_size", 20.0f}, {"u_ink", glm::vec4(0, 1, 0, 1)}}});
        }
        RefPtr<Shader> shader = Shader::create(
            "uniform mat4 u_projection; uniform float u_size; attribute vec3 a_position; void main() {"
            "gl_Position = u_projection * vec4(a_position.xy, 0.0, a_position.z); gl_PointSize = u_size; }",
            "uniform lowp vec4 u_ink; void main() { gl_FragColor = u_ink; }");
    };
    scene()->addChild(make<Dot>());
    addBlock({0, 0, 10, 10}, RED);
    // The point of size 20 at (100, 200) covers 90 to 110 across and 190 to 210 up. This place is
    // more than 10 from its centre, so it is green because points are square.
    EXPECT_EQ(pixelAt({108, 208}), GREEN);
    EXPECT_EQ(pixelAt({112, 200}), DARK);
    // The block is drawn after the dot and must get the usual shader back.
    EXPECT_EQ(pixelAt({5, 5}), RED);
}

/*
 * Checks the index of picture sizes from two sides: through the texture cache, with one picture
 * left out of the index, and directly, by parsing a short JSON text. The first needs the altered
 * index to be installed before the engine starts, which the order of the fixture's base classes
 * ensures.
 */
#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/render/TextureCache.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr char PICTURE[] = "bg_white.png";

/// An index of pictures that leaves one picture out, which the start reads as it reads the packaged one. It is in place
/// before the engine starts.
class IncompleteIndex {
protected:
    // The altered index goes to the same relative path under the temporary folder, so that the
    // overlay can stand in for the packaged one.
    IncompleteIndex() {
        std::string errors;
        Json::Value index = json::parse(files::read(PictureIndex::FILE).value_or(""), errors).value();
        index.removeMember(PICTURE);
        files::write(overlay_.path() + "/" + PictureIndex::FILE, json::write(index));
        files::setAssetOverlay(overlay_.path());
    }
    // The body of a destructor runs before its members are destroyed, so the overlay is reset
    // while its folder still exists.
    ~IncompleteIndex() { files::setAssetOverlay(""); }

private:
    TemporaryFolder overlay_;
};

// Bases are built from left to right and destroyed in reverse, so the overlay is set before
// EngineTest is constructed and reset after it is gone. Swapping the two would break this.
class IncompletePictureIndexTest : public IncompleteIndex, public EngineTest {};

}  // namespace

TEST_F(IncompletePictureIndexTest, GivesThePicturesThatItListsTheirSizesAndTheOthersTheirPixels) {
    const Texture* unlisted = textures().load(PICTURE);
    ASSERT_NE(unlisted, nullptr);
    // With no entry to go by, the size falls back to the pixel dimensions.
    EXPECT_EQ(unlisted->size(), Size(unlisted->pixelWidth(), unlisted->pixelHeight()));
    const Texture* listed = textures().load("sky_zoom.png");
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->size(), Size(768, 1280)) << "its " << listed->pixelWidth() << " pixels across";
}

TEST(PictureIndexTest, GivesEachPictureItsSizeAndChecksum) {
    std::string fault;
    // The values cover a fraction, an exponent, and the largest checksum that 32 unsigned bits
    // hold, with white space after the object.
    const auto index = PictureIndex::parse(R"({"a.png": [10, 20.5, 4294967295], "b.png": [6.2e-5, 16384, 0]} )"
                                           "\n",
                                           fault);
    ASSERT_TRUE(index) << fault;
    EXPECT_EQ(index->size(), 2u);
    EXPECT_EQ(index->find("a.png")->size, Size(10, 20.5f));
    EXPECT_EQ(index->find("a.png")->checksum, 4294967295u);
    EXPECT_EQ(index->find("b.png")->size, Size(6.2e-5f, 16384));
    EXPECT_EQ(index->find("c.png"), nullptr);
}

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/render/TextureCache.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr char PICTURE[] = "bg_white.png";

/// The index that the game reads once the start has judged it, here changed under it: its entry for one picture has a
/// checksum that fits in no 32 bits, which the JSON library would throw at.
class DamagedPictureIndexTest : public EngineTest {
protected:
    static void SetUpTestSuite() {
        std::string errors;
        Json::Value index = json::parse(files::read(PictureIndex::FILE).value_or(""), errors).value();
        index[PICTURE][2] = Json::UInt64(1) << 40;
        files::write(overlay().path() + "/" + PictureIndex::FILE, json::write(index));
        files::setAssetOverlay(overlay().path());
        log::setSink([](const std::string& line) { lines().push_back(line); });
    }
    static void TearDownTestSuite() {
        log::setSink({});
        files::setAssetOverlay("");
    }

    static TemporaryFolder& overlay() {
        static TemporaryFolder folder;
        return folder;
    }
    static std::vector<std::string>& lines() {
        static std::vector<std::string> logged;
        return logged;
    }
};

}  // namespace

TEST_F(DamagedPictureIndexTest, LetsPicturesTakeTheirPixelSizesAndSaysSoOnce) {
    for (const char* file : {PICTURE, "sky_zoom.png"}) {
        const Texture* texture = textures().load(file);
        ASSERT_NE(texture, nullptr) << file;
        EXPECT_EQ(texture->size(), Size(texture->pixelWidth(), texture->pixelHeight())) << file;
    }
    EXPECT_THAT(lines(), ElementsAre(HasSubstr(std::string("\"pictures.json\" gives \"") + PICTURE + "\" a checksum")));
}

TEST(PictureIndexTest, GivesEachPictureItsSizeAndChecksum) {
    std::string fault;
    const auto index = PictureIndex::parse(R"({"a.png": [10, 20.5, 4294967295], "b.png": [1e-3, 3e38, 0]})", fault);
    ASSERT_TRUE(index) << fault;
    EXPECT_EQ(index->size(), 2u);
    EXPECT_EQ(index->find("a.png")->size, Size(10, 20.5f));
    EXPECT_EQ(index->find("a.png")->checksum, 4294967295u);
    EXPECT_EQ(index->find("b.png")->size.height, 3e38f);
    EXPECT_EQ(index->find("c.png"), nullptr);
}

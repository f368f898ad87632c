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
/// checksum that fits in no 32 bits, which the JSON library would throw at. It is in place before the engine starts to
/// read the index.
class DamagedIndex {
protected:
    DamagedIndex() {
        std::string errors;
        Json::Value index = json::parse(files::read(PictureIndex::FILE).value_or(""), errors).value();
        index[PICTURE][2] = Json::UInt64(1) << 40;
        files::write(overlay_.path() + "/" + PictureIndex::FILE, json::write(index));
        files::setAssetOverlay(overlay_.path());
        log::setSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ~DamagedIndex() {
        log::setSink({});
        files::setAssetOverlay("");
    }

    const std::vector<std::string>& lines() const { return lines_; }

private:
    TemporaryFolder overlay_;
    std::vector<std::string> lines_;
};

class DamagedPictureIndexTest : public DamagedIndex, public EngineTest {};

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

#include <gmock/gmock.h>

#include <functional>

#include "engine/actions/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ParticleSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using PropertyListTest = EngineTest;

/// A string within arrays, `depth` values deep with the string.
std::string nested(int depth) {
    std::string opening, closing;
    for (int level = 1; level < depth; ++level) opening += "<array>", closing += "</array>";
    return "<plist>" + opening + "<string>deepest</string>" + closing + "</plist>";
}

}  // namespace

// A list whose values lie deeper than the reader goes is refused by each of its readers, in one line that says so, and
// one as deep as it goes reads whole.
TEST_F(PropertyListTest, ValuesNestedDeeperThanTheLimitAreRefusedInOneLine) {
    std::string fault;
    const std::optional<PropertyList> atLimit = PropertyList::parse(nested(PropertyList::MAX_DEPTH), fault);
    ASSERT_TRUE(atLimit) << fault;
    const PropertyList* value = &*atLimit;
    for (int level = 1; level < PropertyList::MAX_DEPTH; ++level) value = &value->at(0);
    EXPECT_EQ(value->text(), "deepest");

    const std::pair<const char*, std::function<bool(const std::string&)>> readers[] = {
        {"sheet", [](const std::string& file) { return spriteFrames().addSheet(file); }},
        {"animations", [](const std::string& file) { return animations().addFile(file); }},
        {"particles", [](const std::string& file) { return ParticleSystem::create(file)->settings().duration != 0; }},
    };
    std::vector<std::string> lines;
    log::setSink([&](const std::string& line) { lines.push_back(line); });
    for (const int depth : {PropertyList::MAX_DEPTH + 1, 100000}) {
        for (const auto& [kind, read] : readers) {
            const std::string file = files::writableDirectory() + format("%s %d deep.plist", kind, depth);
            files::write(file, nested(depth));
            lines.clear();
            EXPECT_FALSE(read(file)) << file;
            EXPECT_EQ(lines,
                      std::vector<std::string>{"assets: error: cannot load " + file +
                                               format(": holds values more than %d deep", PropertyList::MAX_DEPTH)});
        }
    }
    log::setSink({});
}

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "engine/platform/Files.h"
#include "support/PackagedCopy.h"

using namespace engine;
using testing::IsEmpty;

TEST(PackagedFilesTest, TheBuiltFilesAreWholeAndEveryDamageIsFoundInTheListsOrder) {
    ASSERT_THAT(files::damagedPackagedFiles(files::assetDirectory()), IsEmpty());
    const std::vector<std::string> names = PackagedCopy().listed();
    ASSERT_GT(names.size(), 100u);
    const std::string &first = names.front(), &middle = names[names.size() / 2], &last = names.back();
    const std::string list = files::PACKAGED_LIST;

    struct Case {
        const char* what;
        std::function<void(const PackagedCopy&)> damage;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"intact", [](auto&) {}, {}},
        {"a file removed", [&](auto& copy) { copy.remove(middle); }, {middle}},
        {"a file cut short", [&](auto& copy) { copy.cutShort("pictures.json"); }, {"pictures.json"}},
        {"a folder in a file's place",
         [&](auto& copy) {
             copy.remove(middle);
             std::filesystem::create_directory(copy.folder() + middle);
         },
         {middle}},
        {"three, found in the list's order",
         [&](auto& copy) {
             copy.remove(last);
             copy.cutShort(middle);
             copy.remove(first);
         },
         {first, middle, last}},
        {"no list", [&](auto& copy) { copy.remove(list); }, {list}},
        {"the list cut short", [&](auto& copy) { copy.cutShort(list); }, {list}},
        {"a line of the list garbled",
         [&](auto& copy) { files::write(copy.folder() + list, "12 a.png\nlarge b.png\nend\n"); },
         {list}},
    };
    for (const Case& with : cases) {
        const PackagedCopy copy;
        with.damage(copy);
        EXPECT_EQ(files::damagedPackagedFiles(copy.folder()), with.found) << with.what;
    }
}

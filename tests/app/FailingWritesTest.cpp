#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>

#include <gmock/gmock.h>

#include "app/Startup.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "game/common/GameManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// A data folder on a small disk of its own, which a test can fill or make read-only. Mounting needs the right to;
/// without it the disk is the folder itself, and filling it makes every write that the game makes fail as on a full
/// disk, from the call that hands the bytes over.
class SmallDisk {
public:
    explicit SmallDisk(const std::string& savedChild = "") {
        mounted_ = mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, "size=1m") == 0;
        if (!savedChild.empty()) {
            files::write(folder_.path() + "/collection.xml", savedChild);
            files::write(folder_.path() + "/settings.xml",
                         "<settings><entry key='UDEF_FIRSTRUN' value='false'/></settings>");
            makeReadOnly();
        }
    }
    ~SmallDisk() {
        if (mounted_) {
            umount2(folder_.path().c_str(), MNT_DETACH);
        } else {
            files::setWriteCall({});
            std::filesystem::permissions(path(), std::filesystem::perms::owner_all);
        }
    }

    const std::string& path() const { return folder_.path(); }
    /// Whether the start can tell that the folder cannot be written: not so for a folder that is only closed to
    /// others than its owner, when the owner may write anywhere.
    bool looksReadOnly() const { return access(path().c_str(), W_OK) != 0; }

    /// Writes one file until nothing more fits.
    void fill() const {
        if (!mounted_) return refuseWrites(ENOSPC);
        std::FILE* filler = std::fopen((path() + "/filler").c_str(), "w");
        const std::string block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }
    void makeReadOnly() const {
        if (mounted_) {
            mount("tmpfs", path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=1m");
        } else {
            std::filesystem::permissions(path(),
                                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            refuseWrites(EROFS);
        }
    }
    void free() const {
        if (!mounted_) return files::setWriteCall({});
        std::filesystem::remove(path() + "/filler");
    }

    /// Every file's content by name.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(path()))
            contents[entry.path().filename()] = files::read(entry.path()).value_or("");
        return contents;
    }

private:
    static void refuseWrites(int reason) {
        files::setWriteCall([reason](int, const void*, size_t) -> ssize_t {
            errno = reason;
            return -1;
        });
    }

    TemporaryFolder folder_;
    bool mounted_ = false;
};

constexpr char SAVED_GIRL[] =
    "<collection><character id='1' idType='1' isFemale='true' etnia='2'><object idobj='1022' idcat='6'/>"
    "</character></collection>";

}  // namespace

/// The game on a data folder that stops taking writes.
class FailingWritesTest : public GameTest {
protected:
    explicit FailingWritesTest(const SmallDisk& disk) : GameTest({.language = "en", .dataDirectory = disk.path()}) {}

    static GameManager& manager() { return *GameManager::sharedInstance(); }

    /// A round of every page, with a save of the child and of the settings on each.
    void playARound() {
        for (int page = GameManager::MainScene; page <= GameManager::WarScene; ++page) {
            ASSERT_TRUE(game().openPage(page));
            player().wait(0.5f);
            CharacterNode* child = manager().loadCharacterNode();
            child->setIsFemale(page % 2 == 0);
            manager().saveCharacter(child);
            store().setInt("TIME_LAST_PAGE", page);
            store().flush();
        }
    }
};

/// Each test on a disk of its own, which is there before the game and gone after it.
class FullDiskTest : private SmallDisk, public FailingWritesTest {
protected:
    // While the game's part is being made, this test is its disk and no more.
    FullDiskTest() : FailingWritesTest(static_cast<const SmallDisk&>(*this)) {}
    const SmallDisk& disk() const { return *this; }
};

TEST_F(FullDiskTest, TheGameKeepsPlayingAndKeepsWhatWasSaved) {
    ASSERT_TRUE(game().openPage(GameManager::FaceScene));
    CharacterNode* child = manager().loadCharacterNode();
    child->setIsFemale(true);
    for (const auto& [id, idCategory] :
         {std::pair{2005, category::BODY}, {705, category::EYES}, {805, category::EXPRESSION}, {1017, category::HAIR}})
        child->loadObject(id, idCategory);
    manager().saveCharacter(child);
    store().flush();

    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        readOnly ? disk().makeReadOnly() : disk().fill();
        const auto saved = disk().files();
        ASSERT_TRUE(saved.contains("collection.xml") && saved.contains("settings.xml"));
        playARound();
        EXPECT_EQ(disk().files(), saved);
        manager().setCurrentModelCharacter(nullptr);
        EXPECT_TRUE(manager().loadCharacterNode()->getIsFemale());
    }
}

TEST_F(FullDiskTest, AChildThatCannotBeSavedStaysAsChangedAndTheNextSaveThatCanWritesIt) {
    store().setInt("TUTORIAL_STATE", 11);
    play("page 2\nwait 3\ntap home.png\nawait page MainPage");
    const std::string boy = disk().files().at("collection.xml");
    ASSERT_THAT(boy, testing::HasSubstr("isFemale=\"false\" etnia=\"1\""));
    int failuresLogged = 0;
    log::setSink([&](const std::string& line) { failuresLogged += line.find("collection.xml") != line.npos; });

    disk().fill();
    play("page 2\nwait 3\ntap sex_F_on.png\ntap etnia_3_on.png\nexpect picture corpo_F_E3.png\ntap home.png");
    play("await page MainPage\nexpect picture corpo_F_E3.png\npage 1\nawait input\nexpect picture corpo_F_E3.png");
    play("tap home.png\nawait page MainPage\nexpect picture corpo_F_E3.png");
    play("page 4\nawait input\nexpect picture corpo_F_E3.png\nwait 5\ntap home.png\nawait page MainPage");
    EXPECT_EQ(disk().files().at("collection.xml"), boy);
    EXPECT_EQ(failuresLogged, 1);

    disk().free();
    play("page 1\nawait input\ntap home.png\nawait page MainPage");
    EXPECT_THAT(disk().files().at("collection.xml"), testing::HasSubstr("isFemale=\"true\" etnia=\"3\""));
    manager().setCurrentModelCharacter(nullptr);
    EXPECT_TRUE(manager().loadCharacterNode()->getIsFemale());
    EXPECT_EQ(failuresLogged, 1);
    // Once a save has worked, the next failure is told again.
    disk().fill();
    play("page 1\nawait input\ntap home.png\nawait page MainPage");
    log::setSink({});
    EXPECT_EQ(failuresLogged, 2);
}

// A read-only folder at the start is most likely the wrong one, so the game says so rather than play on without saving.
TEST(ReadOnlyFolderTest, StopsTheStartWithOneLineAndTouchesNothing) {
    const SmallDisk disk(SAVED_GIRL);
    if (!disk.looksReadOnly()) GTEST_SKIP() << "no folder here is closed to this user";
    const auto saved = disk.files();
    std::string error;
    EXPECT_EQ(startUp({.language = "en", .dataDirectory = disk.path()}, Audience::Tool, error), nullptr);
    EXPECT_EQ(error, "cannot write to the data folder \"" + disk.path() + "\"; choose another with --data-dir");
    EXPECT_EQ(disk.files(), saved);
}

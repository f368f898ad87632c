/*
 * Saves children to the collection file, loads them back and checks both the text of the file and
 * the child that appears. Some tests disturb the saving, by a limit on file size or by killing a
 * forked process, and expect the old or the new file whole. Others write the file by hand, with
 * damage or contradictions, and expect a complete child whose record agrees with it. Setting the
 * current model to null before a load makes the game go back to the file.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "game/ChildTest.h"

using SavedChildTest = ChildTest;

namespace {

/// While it exists, writing more than `bytes` to a file fails, as on a full disk.
class FileSizeLimit {
public:
    // SIGXFSZ would end the process by default; ignored, it lets the write fail with an error that
    // the game can handle. Only the soft limit is lowered: the hard one stays, since an ordinary
    // process could not raise it again. The limit holds for the whole process, log files included,
    // so keep the object's scope short.
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    // Both limits as they were, filled by the constructor and put back by the destructor.
    rlimit before_{};
};

}  // namespace

TEST_F(SavedChildTest, TheFileHasItsFormAndReadsBack) {
    files::write(collectionPath(),
                 "<collection><character id='5'><object zorder='3.9'/></character><character id='2'/></collection>");
    auto girl = makeRef<modelCharacter>("Ada", 1);
    girl->setIsFemale(true);
    girl->setEtnia(3);
    girl->objects.push_back(makeRef<modelCharacterObject>(1105, 6, 182.5f, 0.1f, 16));
    game().loadCollection()->updateCharacterAndSave(girl);

    EXPECT_EQ(files::read(collectionPath()),
              "<?xml version=\"1.0\"?>\n<collection>\n"
              "\t<character id=\"5\" idType=\"0\" isFemale=\"false\" etnia=\"0\">\n"
              "\t\t<object idobj=\"0\" idcat=\"0\" zorder=\"3\" x=\"0\" y=\"0\" />\n\t</character>\n"
              "\t<character id=\"2\" idType=\"0\" isFemale=\"false\" etnia=\"0\" />\n"
              "\t<character id=\"6\" idType=\"1\" isFemale=\"true\" etnia=\"3\">\n"
              "\t\t<object idobj=\"1105\" idcat=\"6\" zorder=\"16\" x=\"182.5\" y=\"0.100000001\" />\n\t</character>\n"
              "</collection>\n");
    // The name is not in the file, so the one given above does not come back. The y of 0.1f does,
    // exactly: nine significant digits, 0.100000001, are enough to restore a float.
    const modelCharacter* read = game().loadCollection()->getCharacters().back();
    EXPECT_EQ(read->getCharacterName(), "Nuvio");
    EXPECT_EQ(read->objects.at(0)->y, 0.1f);

    game().loadCollection()->removeAllCharacters();
    EXPECT_EQ(files::read(collectionPath()), "<?xml version=\"1.0\"?>\n<collection />\n");
}

TEST_F(SavedChildTest, TheFirstRunStartsFromAnEmptyFile) {
    game().saveCharacter(game().loadCharacterNode());
    // Set after the save, so there is a child in the file that the first run has to disregard.
    store().setBool("UDEF_FIRSTRUN", true);
    EXPECT_THAT(game().loadCollection()->getCharacters(), IsEmpty());
}

TEST_F(SavedChildTest, SavingKeepsOneChildWhoComesBackAsItWas) {
    CharacterNode* child = game().loadCharacterNode();
    // Saved once before the changes, so that the second save has a child to replace; a save that
    // added one would give a size of 2 below.
    game().saveCharacter(child);
    child->setIsFemale(true);
    child->setEtnia(2);
    for (const auto& [id, idCategory] : {std::pair{2006, category::BODY},
                                         {102, category::HEAD},
                                         {706, category::EYES},
                                         {806, category::EXPRESSION},
                                         {1022, category::HAIR},
                                         {905, category::BOTTOM}})
        child->loadObject(id, idCategory);
    game().saveCharacter(child);
    game().setCurrentModelCharacter(nullptr);
    const auto saved = wornIds(child);
    player().frame();
    // Empties the cache of what is no longer used. The default hair, if found after the reload,
    // would have been loaded by it.
    textures().removeUnused();

    CharacterNode* again = game().loadCharacterNode();
    EXPECT_EQ(textures().find("capelli_M_E1_01.png"), nullptr) << "the default hair need not be loaded";
    EXPECT_EQ(game().getCurrentCollection()->getCharacters().size(), 1u);
    EXPECT_EQ(wornIds(again), saved);
    EXPECT_TRUE(again->getIsFemale());
    EXPECT_EQ(game().getCurrentEtnia(), 2);
}

TEST_F(SavedChildTest, ASaveThatFailsIsLoggedAndKeepsTheOldChild) {
    CharacterNode* child = game().loadCharacterNode();
    game().saveCharacter(child);
    const auto before = files::read(collectionPath());
    child->loadObject(901, category::BOTTOM);

    std::string logged;
    log::setSink([&](const std::string& line) { logged += line; });
    {
        // Room for an empty collection, which must never be written on the way, but not for a child.
        const FileSizeLimit limit(100);
        game().saveCharacter(child);
    }
    log::setSink({});

    EXPECT_EQ(files::read(collectionPath()), before);
    EXPECT_THAT(logged, testing::HasSubstr("collection.xml"));
}

// Counts files whose names contain ".tmp-", which a save leaves behind when it is cut off.
// Subdirectories are not searched.
int leftoverCount() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(files::writableDirectory()))
        count += entry.path().filename().string().find(".tmp-") != std::string::npos;
    return count;
}

// A second process saves two children in turn until it is killed at a random moment; SAVE_KILLS=200 makes it longer.
TEST_F(SavedChildTest, AKillWhileSavingLeavesTheOldChildOrTheNew) {
    CharacterNode* child = game().loadCharacterNode();
    std::string saved[2];
    // Records the two exact texts that may be found after a kill: the boy's at index 0, the girl's
    // at index 1.
    for (const bool isFemale : {false, true}) {
        child->setIsFemale(isFemale);
        game().saveCharacter(child);
        saved[isFemale] = files::read(collectionPath()).value();
    }
    const char* asked = std::getenv("SAVE_KILLS");
    const int kills = asked ? std::atoi(asked) : 20;
    // Seeded with the number of kills, so a run with the same number repeats the same delays.
    std::mt19937 chance(kills);
    int found[2] = {}, cutOff = 0;

    for (int kill = 1; kill <= kills; ++kill) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // Has no exit on purpose: the forked copy must not return into the test runner and go
            // on with the tests. It ends by the signal.
            for (bool isFemale = true;; isFemale = !isFemale) {
                child->setIsFemale(isFemale);
                game().saveCharacter(child);
            }
        }
        usleep(std::uniform_int_distribution(1000, 30000)(chance));
        ::kill(saver, SIGKILL);
        int status = 0;
        // Waits until the saver is really gone, so that nothing writes while the file is read. The
        // check below makes sure that it died by a signal and did not end earlier by itself.
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string after = files::read(collectionPath()).value_or("no file");
        // Compares whole texts, so a mixture of the two children fails as well as a file cut
        // short.
        ASSERT_TRUE(after == saved[0] || after == saved[1]) << "kill " << kill << " left:\n" << after;
        const auto children = game().loadCollection()->getCharacters();
        ASSERT_EQ(children.size(), 1u);
        ++found[children[0]->getIsFemale()];
        // The next start clears what the cut-off write left.
        cutOff += leftoverCount() > 0;
        // Setting the same directory again does the clearing, so the leftovers have to be counted
        // before this call.
        files::setWritableDirectory(files::writableDirectory());
        ASSERT_EQ(leftoverCount(), 0);
    }
    std::cout << kills << " kills: " << found[0] << " left the boy, " << found[1] << " the girl, " << cutOff
              << " cut a write off\n";
}

TEST_F(SavedChildTest, AnyFileGivesAWholeChild) {
    // The missing file comes first, since a later round would still find the text of the one
    // before. The garbage needs its length, 11, because it begins with a zero byte. The fourth
    // text holds a complete child of ethnicity 2 before the cut, yet ethnicity 1 is expected: a
    // damaged collection is not used in part.
    const std::optional<std::string> contents[] = {
        std::nullopt,
        "",
        std::string("\0\xff\xfe garbage", 11),
        "<collection><character id='1' etnia='2'><object idobj='102' idcat='1'/></character><charac",
        "<collection><character etnia='1'><object idobj='77777' idcat='1'/><object idobj='101' idcat='2'/>"
        "<object idobj='-1' idcat='-1' zorder='1e30'/><object idobj='5' idcat='55' "
        "zorder='nan'/></character></collection>",
        "<collection><character/></collection>",
        "<collection><character etnia='7'/></collection>",
    };
    for (const auto& content : contents) {
        SCOPED_TRACE(content.value_or("no file"));
        if (content) files::write(collectionPath(), *content);
        game().setCurrentModelCharacter(nullptr);

        CharacterNode* child = game().loadCharacterNode();
        EXPECT_THAT(wornIds(child), ElementsAre(101, 701, 801, 1001, 2001));
        EXPECT_EQ(child->getEtnia(), 1);
        EXPECT_EQ(game().getCurrentEtnia(), 1);
    }
    EXPECT_EQ(game().getCurrentModelCharacter()->getEtnia(), 1) << "the record agrees with the child";
    EXPECT_THAT(log::missingAssets(), IsEmpty());
}

namespace {

/// A saved child, and the one that it comes back as.
struct SavedLooks {
    const char* what;
    const char* isFemale;
    // Text, like isFemale, so that a row can hold what is no number or does not fit the range.
    const char* etnia;
    std::vector<std::pair<int, int>> pieces;  ///< (id, category)
    bool comesBackFemale;
    enEtnia comesBackAs;
    // The ids expected on the child and again in the file after a save, in any order.
    std::vector<int> wears;
};

std::string collectionOf(const SavedLooks& saved) {
    std::string objects;
    for (const auto& [id, idCategory] : saved.pieces)
        objects += format("<object idobj='%d' idcat='%d' zorder='1' x='0' y='0'/>", id, idCategory);
    return format("<collection><character id='1' idType='1' isFemale='%s' etnia='%s'>%s</character></collection>",
                  saved.isFemale, saved.etnia, objects.c_str());
}

/// A girl of the second ethnicity, dressed.
const std::vector<std::pair<int, int>> GIRL_E2 = {{2006, 20}, {102, 1}, {706, 2}, {806, 3}, {1022, 4}, {1107, 6}};
const std::vector<int> GIRL_E2_WEARS = {2006, 102, 706, 806, 1022, 1107};

// Where there are known pieces, they outweigh the stored sex and ethnicity. Hairs come four to an
// ethnicity, the girls' from 1017: 1026 is the second style of the third, so the second ethnicity
// gets 1022. In the row with repeated pieces the first body, 2004, wins over 2001, and the unknown
// head and eyes and the missing mouth are filled in as 104, 704 and 804. Without pieces the stored
// values decide, and an ethnicity of 5 becomes 1.
const SavedLooks SAVED_LOOKS[] = {
    {"matching", "true", "2", GIRL_E2, true, 2, GIRL_E2_WEARS},
    {"an ethnicity past the last", "true", "99", GIRL_E2, true, 2, GIRL_E2_WEARS},
    {"a negative ethnicity", "true", "-1", GIRL_E2, true, 2, GIRL_E2_WEARS},
    {"the largest integer", "true", "2147483647", GIRL_E2, true, 2, GIRL_E2_WEARS},
    {"no ethnicity yet", "true", "0", GIRL_E2, true, 2, GIRL_E2_WEARS},
    {"text", "true", "two", GIRL_E2, true, 2, GIRL_E2_WEARS},
    {"another ethnicity", "true", "3", GIRL_E2, true, 2, GIRL_E2_WEARS},
    {"the other sex", "false", "2", GIRL_E2, true, 2, GIRL_E2_WEARS},
    {"a head and a hair of the third, the hair's style kept",
     "true",
     "3",
     {{2006, 20}, {103, 1}, {706, 2}, {806, 3}, {1026, 4}},
     true,
     2,
     {2006, 102, 706, 806, 1022}},
    {"pieces repeated, lost or unknown, and a boy's hair of the fourth",
     "false",
     "4",
     {{2004, 20}, {2001, 20}, {77777, 1}, {1016, 4}, {-1, 2}},
     false,
     4,
     {2004, 104, 704, 804, 1016}},
    {"no pieces, the stored look", "true", "3", {}, true, 3, {103, 707, 807, 1025, 2007}},
    {"no pieces and an ethnicity past the last", "true", "5", {}, true, 1, {101, 705, 805, 1017, 2005}},
};

}  // namespace

TEST_F(SavedChildTest, ASavedChildComesBackAsTheOneItsPiecesShowAndLaughs) {
    for (const SavedLooks& saved : SAVED_LOOKS) {
        SCOPED_TRACE(saved.what);
        files::write(collectionPath(), collectionOf(saved));
        game().setCurrentModelCharacter(nullptr);

        CharacterNode* child = show(game().loadCharacterNode());
        EXPECT_THAT(wornIds(child), testing::UnorderedElementsAreArray(saved.wears));
        EXPECT_EQ(child->getIsFemale(), saved.comesBackFemale);
        EXPECT_EQ(child->getEtnia(), saved.comesBackAs);
        EXPECT_EQ(game().getCurrentEtnia(), saved.comesBackAs);
        const modelCharacter* record = game().getCurrentModelCharacter();
        EXPECT_EQ(record->getEtnia(), saved.comesBackAs) << "the record agrees with the child";
        EXPECT_EQ(record->getIsFemale(), saved.comesBackFemale);

        // Read before the smile: the laughing picture is named after the mouth that the child
        // wears, so a mouth without such a picture fails here.
        const std::string mouth = child->getEspressioneObject()->getBaseName();
        child->smile();
        wait(0.2f);
        EXPECT_TRUE(isShown(mouth + "_laughing.png")) << mouth;

        // Saving must also mend the file. The row with ethnicity 99, for example, is written back
        // as 2, and repeated or unknown pieces are gone.
        game().saveCharacter(child);
        const modelCharacter* written = game().loadCollection()->getCharacters().at(0);
        EXPECT_EQ(written->getEtnia(), saved.comesBackAs);
        EXPECT_EQ(written->getIsFemale(), saved.comesBackFemale);
        std::vector<int> writtenIds;
        for (const auto& object : written->objects) writtenIds.push_back(object->idobj);
        EXPECT_THAT(writtenIds, testing::UnorderedElementsAreArray(saved.wears));
        child->removeFromParent();
    }
    // Checked after all rows: not even an unknown id such as 77777 may have led to a request for a
    // picture that does not exist.
    EXPECT_THAT(log::missingAssets(), IsEmpty());
}

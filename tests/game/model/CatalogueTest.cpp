/*
 * Feeds XML catalogues to the loader and checks the categories, objects and defaults that come
 * out. The first tests write small texts through catalogueOf and look at missing attributes, order
 * and positions. The last one takes the packaged text, spoils it by one row of DAMAGES after
 * another, and loads the result from the writable directory. An undamaged catalogue serves there
 * as the measure: the defaults must match it piece by piece, and the log sink must have caught a
 * single line.
 */
#include <filesystem>

#include "engine/core/Log.h"
#include "game/ChildTest.h"

using CatalogueTest = ChildTest;

namespace {

// Takes the ids from the map's values in its iteration order, so an object that the ordered map
// leaves out is missing here too.
std::vector<int> idsInOrder(const configCategory* category) {
    std::vector<int> ids;
    for (const auto& [order, object] : category->getOrderedMap()) ids.push_back(object->id);
    return ids;
}

}  // namespace

// Object 1 gives level1 alone, and its level2 follows that 9. Object 2 gives neither, so its
// level2 comes from the category's level, 4. The offset 3.9 loses its fraction and becomes 3, and
// a radius that is not given is 100.
TEST_F(CatalogueTest, MissingAttributesFallBackStepByStep) {
    auto& catalogue = catalogueOf(R"(
        <category id='7' level='4' type='dress' onlyone='false'>
            <object id='2' default='true' offsetx='3.9'/><object id='1' level1='9' default='true'/>
        </category>
        <category id='3' type='Dress'><object id='8' default='true'/></category>)");

    const configCategory* dress = catalogue.getCategoryById(7);
    EXPECT_EQ(dress->type, configCategory::Dress);
    EXPECT_FALSE(dress->onlyone);
    EXPECT_EQ(dress->findObject(1)->level2, 9);
    EXPECT_EQ(dress->findObject(2)->level2, 4);
    EXPECT_EQ(dress->findObject(2)->offsetx, 3);
    EXPECT_EQ(dress->findObject(2)->radius, 100);
    // Type names are matched by case: 'dress' is known, while 'Dress' falls back to Background. An
    // onlyone that is not given counts as true.
    EXPECT_EQ(catalogue.getCategoryById(3)->type, configCategory::Background);
    EXPECT_TRUE(catalogue.getCategoryById(3)->onlyone);
    EXPECT_EQ(catalogue.getCategoryById(99), nullptr) << "it belongs to another pack";

    // The body's categories that it lacks get the new game's pieces; the one that it has keeps its own default.
    std::vector<configObject*> defaults;
    catalogue.getDefaultObjects(defaults);
    const auto withId = [](int id) { return testing::Field(&configObject::id, id); };
    // The order is by category id, then by object id: 1 comes before 2 although the text has them
    // the other way round. Category 7 contributes both of its defaults, and category 3 gives its
    // own 8 in place of 801.
    EXPECT_THAT(defaults,
                ElementsAre(withId(101), withId(701), withId(8), withId(1001), withId(1), withId(2), withId(2001)));
}

// In category 11 an order of 0 counts as none, so both objects stay, sorted by id. In category 12
// two objects have an order, which hides object 2. In category 13 the second object 5 replaces the
// first, whose place at order 1 must go as well, or 5 would be listed twice.
TEST_F(CatalogueTest, OrderedObjectsHideTheOthersAndARepeatedIdLeavesNoTrace) {
    auto& catalogue = catalogueOf(R"(
        <category id='11'><object id='9'/><object id='4' order='0'/></category>
        <category id='12'><object id='1' order='2'/><object id='2'/><object id='3' order='1'/></category>
        <category id='13'><object id='5' order='1'/><object id='6' order='2'/><object id='5' order='3'/></category>)");

    EXPECT_THAT(idsInOrder(catalogue.getCategoryById(11)), ElementsAre(4, 9));
    EXPECT_THAT(idsInOrder(catalogue.getCategoryById(12)), ElementsAre(3, 1));
    EXPECT_THAT(idsInOrder(catalogue.getCategoryById(13)), ElementsAre(6, 5));
}

TEST_F(CatalogueTest, PositionsFollowTheLatestLoad) {
    // Among the body's categories, 1 to 4 and 20, which every catalogue has.
    auto& first = catalogueOf("<category id='30'/><category id='5'/><category id='6'/>");
    // Positions count from zero in order of id, not of the text: 1, 2, 3, 4, 5, 6, 20, 30 puts 5
    // at position 4 and 30 at position 7.
    EXPECT_EQ(first.getCategoryByIndex(4)->id, 5);
    EXPECT_EQ(first.getCategoryByIndex(7)->id, 30);

    auto& second = catalogueOf("<category id='8'/>");
    // Now the ids are 1, 2, 3, 4, 8, 20, so the last position is 5. A position outside the range,
    // on either side, gives null.
    EXPECT_EQ(second.getCategoryByIndex(4)->id, 8);
    EXPECT_EQ(second.getCategoryByIndex(6), nullptr);
    EXPECT_EQ(second.getCategoryByIndex(-1), nullptr);

    EXPECT_NE(catalogueOf("<category id='8'/><cut").getCategoryById(8), nullptr) << "what came before the damage";
}

namespace {

/// The packaged catalogue with `damage` done to it, or gone when there is none: each gives the new game's child whole,
/// and one line.
struct Damage {
    const char* what;
    // Takes the text by value, so a row spoils its own copy and the next row starts from the
    // packaged text again.
    std::string (*damaged)(std::string text);
};

// Overwrites the element from `start` through its "/>" with as many `with` characters, so the text
// keeps its length and what follows stays where it was. The 2 covers the "/>" itself. Both marks
// must occur in the text.
std::string overElement(std::string text, const std::string& start, char with) {
    const size_t from = text.find(start), to = text.find("/>", from) + 2;
    return text.replace(from, to - from, to - from, with);
}

/// The first `from` after `anchor` becomes `to`.
std::string replaced(std::string text, const std::string& anchor, const std::string& from, const std::string& to) {
    // If the anchor or `from` is not found, the position is npos and replace throws
    // std::out_of_range, so a row cannot quietly pass with undamaged text.
    return text.replace(text.find(from, text.find(anchor)), from.size(), to);
}

const Damage DAMAGES[] = {
    {"zeros over the body's element", [](std::string text) { return overElement(text, "<object id=\"2001\"", 0); }},
    {"the second half blanked",
     [](std::string text) { return text.replace(text.size() / 2, text.size(), text.size() - text.size() / 2, ' '); }},
    {"its first tags garbled", [](std::string text) { return text.replace(0, 120, 120, '#'); }},
    {"a close tag lost", [](std::string text) { return replaced(text, "", "</category>", "           "); }},
    {"a default that is not true or false",
     [](std::string text) { return replaced(text, "id=\"2001\"", "default=\"true\"", "default=\"maybe\""); }},
    {"a default holding a line break",
     [](std::string text) { return replaced(text, "id=\"2001\"", "default=\"true\"", "default=\"tr&#10;ue\""); }},
    {"an id that is no number", [](std::string text) { return replaced(text, "", "id=\"2001\"", "id=\"body\""); }},
    {"a category id that is no number",
     [](std::string text) { return replaced(text, "", "<category id=\"1\"", "<category id=\"?\""); }},
    {"a garment's position of 1e40",
     [](std::string text) { return replaced(text, "<category id=\"5\"", "offsety=\"", "offsety=\"1e40"); }},
    {"the body's category left out",
     [](std::string text) {
         // The 11 is the length of "</category>", so the whole element goes, close tag included,
         // and the rest stays well formed.
         const size_t from = text.find("<category id=\"20\""), to = text.find("</category>", from) + 11;
         return text.erase(from, to - from);
     }},
    {"the mouth without a default",
     [](std::string text) { return replaced(text, "id=\"801\"", " default=\"true\"", ""); }},
    {"the file gone after the start", nullptr},
};

}  // namespace

TEST_F(CatalogueTest, ADamagedCatalogueStillGivesTheWholeChildAndSaysSoOnce) {
    const std::string packaged = files::read("imageData.xml").value();
    modelPackConfig intact;
    intact.loadCharacter(10, 1, 1);
    std::vector<configObject*> intactDefaults;
    intact.getDefaultObjects(intactDefaults);
    // One default for each of the body's five categories.
    ASSERT_EQ(intactDefaults.size(), 5u);

    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.what);
        const std::string path = files::writableDirectory() + "imageData.xml";
        if (damage.damaged)
            files::write(path, damage.damaged(packaged));
        else
            std::filesystem::remove(path);
        std::vector<std::string> lines;
        // The sink writes into a vector that lives for one round, so it is taken away right after
        // the load, before the child below is built.
        log::setSink([&](const std::string& line) { lines.push_back(line); });
        modelPackConfig catalogue;
        catalogue.loadCharacter(10, 1, 1, path);
        log::setSink({});
        const std::string said = damage.damaged ? "\"" + path + "\" is damaged" : "cannot load " + path;
        // One matcher in ElementsAre also demands exactly one line.
        EXPECT_THAT(lines, ElementsAre(testing::HasSubstr(said))) << damage.what;
        // Matters for the row whose default holds "&#10;": a parser turns that into a real line
        // break, which must not reach the log.
        EXPECT_THAT(lines, testing::Each(testing::Not(testing::HasSubstr("\n"))));

        std::vector<configObject*> defaults;
        catalogue.getDefaultObjects(defaults);
        // An ASSERT, because the loop below uses the same index for both vectors.
        ASSERT_EQ(defaults.size(), intactDefaults.size());
        for (size_t i = 0; i < defaults.size(); ++i) {
            const configObject &made = *defaults[i], &packaged = *intactDefaults[i];
            EXPECT_EQ(std::tie(made.id, made.idCategory, made.file1, made.file2, made.file3, made.file4),
                      std::tie(packaged.id, packaged.idCategory, packaged.file1, packaged.file2, packaged.file3,
                               packaged.file4));
            EXPECT_EQ(std::tie(made.level1, made.level2, made.offsetx, made.offsety, made.distCentro, made.radius),
                      std::tie(packaged.level1, packaged.level2, packaged.offsetx, packaged.offsety,
                               packaged.distCentro, packaged.radius))
                << made.id;
        }
        // Equal fields are not enough: the child is also built from the damaged catalogue, and its
        // five body parts must be on the screen.
        CharacterNode* child = show(CharacterNode::create(&catalogue, makeRef<modelCharacter>("new", 1)));
        for (const DressObject* part :
             {child->getCorpoObject(), child->getTestaObject(), child->getCapelliObject(),
              child->getEspressioneObject(), static_cast<DressObject*>(child->getOcchiObject())}) {
            ASSERT_NE(part, nullptr);
            EXPECT_TRUE(isShown(part->getfilename())) << part->getfilename();
        }
        // The child was given the address of a catalogue that ends with this round, so it leaves
        // the stage first.
        child->removeFromParent();
    }
}

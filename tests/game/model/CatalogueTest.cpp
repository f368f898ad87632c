#include "game/ChildTest.h"

using CatalogueTest = ChildTest;

namespace {

std::vector<int> idsInOrder(const configCategory* category) {
    std::vector<int> ids;
    for (const auto& [order, object] : category->getOrderedMap()) ids.push_back(object->id);
    return ids;
}

}  // namespace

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
    EXPECT_EQ(catalogue.getCategoryById(3)->type, configCategory::Background);
    EXPECT_TRUE(catalogue.getCategoryById(3)->onlyone);
    EXPECT_EQ(catalogue.getCategoryById(99), nullptr) << "it belongs to another pack";

    std::vector<configObject*> defaults;
    catalogue.getDefaultObjects(defaults);
    const auto withId = [](int id) { return testing::Field(&configObject::id, id); };
    EXPECT_THAT(defaults, ElementsAre(withId(8), withId(1), withId(2)));
}

TEST_F(CatalogueTest, OrderedObjectsHideTheOthersAndARepeatedIdLeavesNoTrace) {
    auto& catalogue = catalogueOf(R"(
        <category id='1'><object id='9'/><object id='4' order='0'/></category>
        <category id='2'><object id='1' order='2'/><object id='2'/><object id='3' order='1'/></category>
        <category id='3'><object id='5' order='1'/><object id='6' order='2'/><object id='5' order='3'/></category>)");

    EXPECT_THAT(idsInOrder(catalogue.getCategoryById(1)), ElementsAre(4, 9));
    EXPECT_THAT(idsInOrder(catalogue.getCategoryById(2)), ElementsAre(3, 1));
    EXPECT_THAT(idsInOrder(catalogue.getCategoryById(3)), ElementsAre(6, 5));
}

TEST_F(CatalogueTest, PositionsFollowTheLatestLoad) {
    EXPECT_EQ(catalogueOf("<category id='20'/><category id='5'/><category id='6'/>").getCategoryByIndex(2)->id, 20);

    auto& second = catalogueOf("<category id='8'/>");
    EXPECT_EQ(second.getCategoryByIndex(0)->id, 8);
    EXPECT_EQ(second.getCategoryByIndex(1), nullptr);
    EXPECT_EQ(second.getCategoryByIndex(-1), nullptr);

    EXPECT_EQ(catalogueOf("<category id='8'/><cut").getCategoryByIndex(0), nullptr);
}

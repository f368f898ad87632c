/*
 * Holds the saved children in memory and mirrors them to an XML file. The calls that change the
 * list write the whole document again from `characters_`, so saving one snapshot replaces whatever
 * another has written since this one was loaded. `readCharacter` and the two writers must agree on
 * the attribute names, or a value is lost on the next load.
 */
#include "game/model/modelCollection.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <sstream>

#include "KORVO/pages/KORVO_GameManager.h"
#include "game/model/XmlFile.h"

using namespace engine;

namespace {

std::string filePath() {
    return files::writableDirectory() + "collection.xml";
}

/// The file can hold any number, also one that no integer can.
int truncated(double value) {
    // NaN has to be caught first, because `clamp` lets it through and converting it to an integer
    // is undefined. The limits are compared as doubles, which hold INT_MAX exactly; a float would
    // round it up to a value that no int can take.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

RefPtr<modelCharacter> readCharacter(pugi::xml_node element) {
    auto child = makeRef<modelCharacter>("Nuvio", element.attribute("idType").as_int());
    // A missing id reads as 0, not -1, so such a child counts as having one.
    child->setIdObject(element.attribute("id").as_int());
    child->setIsFemale(element.attribute("isFemale").as_bool());
    child->setEtnia(element.attribute("etnia").as_int());
    for (const pugi::xml_node object : element.children("object"))
        child->objects.push_back(makeRef<modelCharacterObject>(
            object.attribute("idobj").as_int(), object.attribute("idcat").as_int(), object.attribute("x").as_float(),
            object.attribute("y").as_float(), truncated(object.attribute("zorder").as_float())));
    return child;
}

void writeObject(pugi::xml_node element, const modelCharacterObject& object) {
    element.append_attribute("idobj") = object.idobj;
    element.append_attribute("idcat") = object.idcat;
    element.append_attribute("zorder") = object.zorder;
    element.append_attribute("x") = object.x;
    element.append_attribute("y") = object.y;
}

void writeCharacter(pugi::xml_node element, const modelCharacter& child) {
    element.append_attribute("id") = child.getIdObject();
    element.append_attribute("idType") = child.getCharacterTypeId();
    element.append_attribute("isFemale") = child.getIsFemale();
    element.append_attribute("etnia") = child.getEtnia();
    for (const auto& object : child.objects) writeObject(element.append_child("object"), *object);
}

}  // namespace

modelCollection::modelCollection() {
    // The list is still empty here, so this writes a bare root element; after loading it would
    // save the old children again.
    if (KORVO_GameManager::isFirstRun()) saveToFile();
    loadFromFile();
}

bool modelCollection::saveToFile() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("collection");
    for (const auto& child : characters_) writeCharacter(root.append_child("character"), *child);
    std::ostringstream text;
    document.save(text, "\t");
    return files::write(filePath(), text.str());
}

bool modelCollection::loadFromFile() {
    pugi::xml_document document;
    if (!loadXmlFile(document, filePath())) return false;
    for (const auto& element : document.select_nodes("collection/character"))
        characters_.push_back(readCharacter(element.node()));
    return true;
}

bool modelCollection::updateCharacterAndSave(RefPtr<modelCharacter> child) {
    // Nothing to store counts as success, and the file is not touched.
    if (!child) return true;
    if (child->getIdObject() < 0) child->setIdObject(nextId());
    characters_.push_back(std::move(child));
    return saveToFile();
}

void modelCollection::removeAllCharacters() {
    characters_.clear();
    saveToFile();
}

bool modelCollection::replaceAllAndSave(RefPtr<modelCharacter> child) {
    if (!child) return true;
    // The parameter holds its own reference, so a child that was in the list survives the
    // clearing. One without an id then becomes 1.
    characters_.clear();
    return updateCharacterAndSave(std::move(child));
}

int modelCollection::nextId() const {
    int largest = 0;
    for (const auto& child : characters_) largest = std::max(largest, child->getIdObject());
    // The limit is applied before adding, so the sum cannot overflow. Ids 3 and 7 give 8, and an
    // empty list gives 1.
    return std::min(largest, INT_MAX - 1) + 1;
}

#include "Readers.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "KORVO/remote/CachedFiles.h"
#include "KORVO/remote/ContentScript.h"
#include "KORVO/remote/Downloads.h"
#include "KORVO/remote/KORVO_Adv.h"
#include "KORVO/remote/KORVO_Banner.h"
#include "KORVO/remote/KORVO_Store_Config.h"
#include "KORVO/remote/RemoteConfig.h"
#include "KORVO/services/KORVO_OdsReader.h"
#include "KORVO/services/KORVO_Plus_Store_Config.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Image.h"
#include "engine/render/PictureIndex.h"
#include "game/model/modelCollection.h"
#include "game/model/modelPackConfig.h"

using namespace engine;

namespace readers {
namespace {

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "reader broke its promise: %s\n", what);
    std::abort();
}

std::string pathOf(const char* name) {
    return files::writableDirectory() + name;
}

/// A picture's name that the game would write must be a plain one of the data folder, or none.
void requirePlainName(const std::string& name) {
    require(name.find('/') == name.npos && !name.starts_with('.'), "a picture name leaves the data folder");
}

bool sameNumber(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool sameChild(const modelCharacter& a, const modelCharacter& b) {
    if (a.getIdObject() != b.getIdObject() || a.getCharacterTypeId() != b.getCharacterTypeId() ||
        a.getIsFemale() != b.getIsFemale() || a.getEtnia() != b.getEtnia() || a.objects.size() != b.objects.size())
        return false;
    for (size_t i = 0; i < a.objects.size(); ++i) {
        const modelCharacterObject& one = *a.objects[i];
        const modelCharacterObject& other = *b.objects[i];
        if (one.idobj != other.idobj || one.idcat != other.idcat || one.zorder != other.zorder ||
            !sameNumber(one.x, other.x) || !sameNumber(one.y, other.y))
            return false;
    }
    return true;
}

/// Whatever the saved children read as, saving them and reading again gives the same children.
void readSavedChildren(std::string_view bytes) {
    files::write(pathOf("collection.xml"), bytes);
    store().setBool("UDEF_FIRSTRUN", false);
    const auto read = makeRef<modelCollection>();
    read->saveToFile();
    const auto again = makeRef<modelCollection>();
    const auto before = read->getCharacters();
    const auto after = again->getCharacters();
    require(before.size() == after.size(), "saved children are lost or gained in a rewrite");
    for (size_t i = 0; i < before.size(); ++i) require(sameChild(*before[i], *after[i]), "a saved child changes");
    again->updateCharacterAndSave(makeRef<modelCharacter>("Nuvio", 1));
}

/// A damaged settings file reads as whatever it still holds, and a rewrite keeps all of that.
void readSettings(std::string_view bytes) {
    const std::string path = pathOf("fuzz_settings.xml");
    files::write(path, bytes);
    KeyValueStore first(path);
    first.getInt("UDEF_FIRSTRUN");
    first.getBool("MUSIC_DISABLED", true);
    first.setString("~", "1");
    first.flush();
    const std::string written = files::read(path).value_or("");

    KeyValueStore second(path);
    second.setString("~", "2");
    second.setString("~", "1");
    second.flush();
    require(files::read(path).value_or("") == written, "a setting changes in a rewrite");
}

void readConfiguration(std::string_view bytes) {
    pugi::xml_document document;
    if (!ContentScript::parseXml(std::string(bytes), document, "fuzz")) return;
    RemoteConfig config;
    config.apply(document.child("listConfigRoot"));
}

/// The game keeps an answer as the library writes it, and reads that copy later: it must give the same list.
template <class Record>
void readXmlList(std::string_view bytes) {
    pugi::xml_document document;
    if (!ContentScript::parseXml(std::string(bytes), document, "fuzz")) return;
    const std::vector<Record> records = Record::readList(document);
    for (const Record& record : records) requirePlainName(record.getFileName());

    std::ostringstream kept;
    document.save(kept, "\t");
    pugi::xml_document copy;
    require(ContentScript::parseXml(kept.str(), copy, "fuzz"), "a kept list does not read back");
    require(Record::readList(copy).size() == records.size(), "a kept list reads back differently");
}

void readOlderStore(std::string_view bytes) {
    const std::string path = pathOf("fuzz_store.xml");
    files::write(path, bytes);
    KORVO_Store_Config list;
    list.deserialize(path);
    for (const std::string& address : list.pictureAddresses()) requirePlainName(cachedFiles::pictureName(address));
}

size_t appCount(const KORVO_Plus_Store_Config& catalogue) {
    size_t count = 0;
    for (const StorePlusSection& section : catalogue.sections) count += section.apps.size() + 1;
    return count;
}

/// As the answer comes in: parsed, written out, and read from that copy.
void readCatalogue(std::string_view bytes) {
    const std::string path = pathOf("fuzz_store_plus.json");
    files::write(path, bytes);
    KORVO_Plus_Store_Config direct;
    direct.deserialize(path);
    for (const auto& addresses : {downloads::rowPictures(direct), downloads::detailPictures(direct)}) {
        for (const std::string& address : addresses) requirePlainName(cachedFiles::pictureName(address));
    }

    std::string errors;
    const std::optional<Json::Value> answer = json::parse(bytes, errors);
    if (!answer) return;
    json::text(*answer, "checkDate");
    files::write(path, json::write(*answer, "   "));
    KORVO_Plus_Store_Config kept;
    require(kept.deserialize(path), "a kept catalogue does not read back");
    require(appCount(kept) == appCount(direct), "a kept catalogue reads back differently");
}

void readSpreadsheet(std::string_view bytes) {
    KORVO_OdsReader spreadsheet(bytes.data(), bytes.size());
    const auto tables = spreadsheet.GetTablesList();
    for (const std::string& table : tables) spreadsheet.GetCellValue(table, 1, 2);
    downloads::useSpreadsheet(spreadsheet);

    spreadsheet.saveOdsToFile("fuzz.ods");
    const KORVO_OdsReader kept("fuzz.ods");
    require(kept.GetTablesList() == tables, "a kept spreadsheet reads back differently");
}

void readPicture(std::string_view bytes) {
    const std::optional<Image> image = Image::decode(bytes);
    if (!image) return;
    // The size is checked before decoding, so the decoder must find the same one.
    const auto [width, height] = Image::declaredSize(bytes);
    require(uint32_t(image->width()) == width && uint32_t(image->height()) == height,
            "a picture is not the declared size");
}

/// A scene loads whole or not at all, and one that loads runs, with every body where numbers can say, and comes apart
/// body by body, without tripping Box2D.
void readPhysicsScene(std::string_view bytes) {
    const std::unique_ptr<PhysicsScene> scene = PhysicsScene::parse(std::string(bytes), "fuzz.json");
    if (!scene) return;
    for (int step = 0; step < 30; ++step) scene->world().Step(1 / 60.0f, 8, 3);
    for (const b2Body* body = scene->world().GetBodyList(); body; body = body->GetNext()) {
        require(body->GetPosition().IsValid() && std::isfinite(body->GetAngle()) &&
                    body->GetLinearVelocity().IsValid() && std::isfinite(body->GetAngularVelocity()),
                "a body runs off the numbers");
    }
    while (b2Body* body = scene->world().GetBodyList()) scene->destroyBody(body);
    require(std::ranges::all_of(scene->images(), [](const PhysicsImage& image) { return !image.body; }),
            "a picture outlives its body");
}

bool isPictureSide(float side) {
    return side >= 1.0f / PictureIndex::LARGEST_SIDE && side <= PictureIndex::LARGEST_SIDE;
}

/// An index that reads is one whole value, and gives every picture a size that can be laid out.
void readPictureIndex(std::string_view bytes) {
    std::string fault, errors;
    const std::optional<PictureIndex> index = PictureIndex::parse(bytes, fault);
    if (!index) return require(!fault.empty() && fault.find('\n') == fault.npos, "a fault is not told in one line");
    const std::optional<Json::Value> root = json::parse(bytes, errors, true);
    require(root.has_value(), "an index is read that is not one value");
    for (const std::string& name : root->getMemberNames()) {
        const PictureIndex::Entry* entry = index->find(name);
        require(entry && isPictureSide(entry->size.width) && isPictureSide(entry->size.height),
                "a picture has a size that cannot be laid out");
    }
}

/// Whatever the catalogue holds, each of its objects has a place within reach.
void readDressUpCatalogue(std::string_view bytes) {
    const std::string path = pathOf("fuzz_catalogue.xml");
    files::write(path, bytes);
    modelPackConfig catalogue;
    catalogue.loadCharacter(10, 1, 1, path);
    for (int index = 0; const configCategory* category = catalogue.getCategoryByIndex(index); ++index) {
        for (const auto& [id, object] : category->objectsById)
            require(std::abs(category->y + object->offsety) < 1e5f && std::abs(category->x + object->offsetx) < 1e5f,
                    "an object lies out of reach");
    }
}

}  // namespace

const Reader ALL[] = {
    {"saved_child", readSavedChildren},
    {"settings", readSettings},
    {"configuration", readConfiguration},
    {"ads", readXmlList<KORVO_Adv>},
    {"banners", readXmlList<KORVO_Banner>},
    {"older_store", readOlderStore},
    {"catalogue", readCatalogue},
    {"spreadsheet", readSpreadsheet},
    {"picture", readPicture},
    {"physics_scene", readPhysicsScene},
    {"picture_index", readPictureIndex},
    {"dress_up_catalogue", readDressUpCatalogue},
    {"", nullptr},
};

const Reader* find(std::string_view name) {
    for (const Reader* reader = ALL; reader->read; ++reader) {
        if (reader->name == name) return reader;
    }
    return nullptr;
}

}  // namespace readers

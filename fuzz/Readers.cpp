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
#include "engine/core/Clock.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/SoundHeader.h"
#include "engine/render/Image.h"
#include "engine/render/PictureIndex.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ParticleSystem.h"
#include "game/model/Looks.h"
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

/// The pieces of a child, by id and category.
std::vector<std::pair<int, int>> piecesOf(const modelCharacter& child) {
    std::vector<std::pair<int, int>> pieces;
    for (const auto& object : child.objects) pieces.emplace_back(object->idobj, object->idcat);
    return pieces;
}

/// Made one child, a saved child has the sex and ethnicity of the look that it shows, and making it one again changes
/// nothing.
void makeOneChild(modelCharacter& child) {
    const Looks shown = Looks::shownBy(child);
    shown.dress(child);
    require(child.getEtnia() == shown.etnia && child.getIsFemale() == (shown.sex == Looks::GIRL),
            "a child is given another look than it shows");
    const auto pieces = piecesOf(child);
    const Looks again = Looks::shownBy(child);
    again.dress(child);
    require(
        again.sex == shown.sex && again.etnia == shown.etnia && again.hair == shown.hair && piecesOf(child) == pieces,
        "a child made one changes when it is made one again");
}

/// Whatever the saved children read as, saving them and reading again gives the same children, and each can be made
/// one child.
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
    for (modelCharacter* child : after) makeOneChild(*child);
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

int depthOf(const PropertyList& value) {
    int deepest = 0;
    for (const PropertyList& item : value.items()) deepest = std::max(deepest, depthOf(item));
    return deepest + 1;
}

/// A list that reads holds nothing deeper than the limit; one that does not read says why in one line.
void readPropertyList(std::string_view bytes) {
    std::string fault;
    const std::optional<PropertyList> list = PropertyList::parse(bytes, fault);
    if (!list) return require(!fault.empty() && fault.find('\n') == fault.npos, "a fault is not told in one line");
    require(depthOf(*list) <= PropertyList::MAX_DEPTH, "a value lies deeper than the limit");
}

bool isLength(float number) {
    return std::isfinite(number) && number >= 0 && number <= SheetDescription::LARGEST_SIDE;
}

bool isPart(const Rect& rect) {
    return isLength(rect.minX()) && isLength(rect.minY()) && isLength(rect.size.width) && isLength(rect.size.height);
}

/// Every frame that a sheet keeps is one that a picture can be.
void readSheet(std::string_view bytes) {
    std::string fault;
    const std::optional<PropertyList> list = PropertyList::parse(bytes, fault);
    const std::optional<SheetDescription> sheet =
        list ? SheetDescription::read(*list, "fuzz.plist", fault) : std::nullopt;
    if (!sheet) return require(fault.find('\n') == fault.npos, "a fault is not told in one line");
    for (const auto& [name, frame] : sheet->frames) {
        require(isLength(frame.size.width) && isLength(frame.size.height) && frame.size.width > 0 &&
                    frame.size.height > 0 && isPart(frame.kept) && isPart(frame.rect),
                "a frame is kept that no picture can be");
    }
}

/// Whatever a particle file asks for, a system of it carries no more particles than the game can, for a while.
void readParticles(std::string_view bytes) {
    std::string fault;
    const std::optional<PropertyList> list = PropertyList::parse(bytes, fault);
    if (!list) return;
    ParticleSettings settings = ParticleSettings::from(*list);
    require(settings.maxParticles >= 0 && settings.maxParticles <= ParticleSettings::MOST_PARTICLES &&
                settings.emissionRate >= 0 && settings.emissionRate <= ParticleSettings::HIGHEST_RATE,
            "a count or a rate is not held");
    // The picture is another reader's; without a window it would not load anyway.
    settings.texture.clear();
    const RefPtr<ParticleSystem> system = ParticleSystem::create(settings);
    for (int step = 0; step < 90; ++step) system->update(STEP_SECONDS);
    require(system->getParticleCount() <= size_t(settings.maxParticles), "more particles than the file may have");
}

/// What the check lets through is held for good, and the mixer's decoders take it, whole or streamed.
void readSoundHeader(std::string_view bytes) {
    std::string checked(bytes);
    const SoundHeader header = checkSoundHeader(checked);
    if (!header.fault.empty()) return;
    require(checked.size() <= bytes.size(), "a checked sound grows");
    require(std::isfinite(header.longest) && header.longest >= 0, "a sound lasts no time that can be told");
    std::string again = checked;
    const SoundHeader twice = checkSoundHeader(again);
    require(twice.fault.empty() && twice.held.empty() && again == checked, "a checked sound is held again");

    // The real mixer decodes it, whole or as a stream, on the sound driver that plays to nobody.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string path = pathOf("fuzz_sound");
    files::write(path, bytes);
    const int id = audio().play(path);
    audio().update();
    audio().stop(id);
    audio().uncache(path);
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
    {"property_list", readPropertyList},
    {"sheet", readSheet},
    {"particles", readParticles},
    {"sound_header", readSoundHeader},
    {"", nullptr},
};

const Reader* find(std::string_view name) {
    for (const Reader* reader = ALL; reader->read; ++reader) {
        if (reader->name == name) return reader;
    }
    return nullptr;
}

}  // namespace readers

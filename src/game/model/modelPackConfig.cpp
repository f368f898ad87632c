/*
 * Turns the catalogue's XML into categories and their objects, and still yields a whole child when
 * the file is damaged or absent. `loadCharacter` reads the text, `readCategories` parses it or
 * falls back to rebuilding it tag by tag, and `completeTheChild` then fills in lost body pieces.
 * One `Faults` passes through all these steps, so that a single log line sums up the damage. The
 * getters hand out plain pointers to what `categories_` owns, and loading again makes them
 * invalid.
 */
#include "game/model/modelPackConfig.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"

namespace {

constexpr int PACKAGED_PACK = 10;
constexpr int PACKAGED_CONFIGURATION = 1;
constexpr int PACKAGED_CHARACTER = 1;

/// Ten times the child's height, in the catalogue's half units: anything farther would put a piece out of sight.
constexpr double FARTHEST = 10 * 2 * 690;

/// What a damaged catalogue holds that cannot be used: each such value takes its default, and the file is named once.
class Faults {
public:
    void add(const std::string& fault) {
        if (faults_ == 0) first_ = fault;
        ++faults_;
    }

    void report(const std::string& file) const {
        if (faults_ == 0) return;
        engine::log::error("catalogue", "\"" + file + "\" is damaged: " + first_ +
                                            (faults_ > 1 ? engine::format(", and %d faults in all", faults_) : "") +
                                            "; what can be read of it is used");
    }

private:
    std::string first_;
    int faults_ = 0;
};

std::string placeOf(pugi::xml_node element) {
    return engine::format("%s %s", element.name(), element.attribute("id").as_string("without an id"));
}

/// A number within the limits, whole or not; absent gives the fallback without a word.
std::optional<double> number(pugi::xml_node element, const char* name, double lowest, double highest, Faults& faults) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) return std::nullopt;
    std::string_view text = attribute.value();
    // `from_chars` does not skip blanks itself. A text of blanks alone becomes empty here, because
    // both searches return npos and the limits turn that into removing everything and then
    // nothing; it then counts as a fault.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    text.remove_suffix(text.size() - std::min(text.find_last_not_of(" \t") + 1, text.size()));
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12px" is refused, and NaN fails both comparisons.
    if (error == std::errc() && end == text.data() + text.size() && value >= lowest && value <= highest) return value;
    faults.add(placeOf(element) + " has " + name + "=\"" + engine::excerpt(text) + "\"");
    return std::nullopt;
}

/// Read as a whole number: a fraction is cut off.
int integer(pugi::xml_node element, const char* name, int fallback, Faults& faults, double farthest = INT32_MAX) {
    // The limits are checked before the cast, so the value fits an int; "-2.7" gives -2.
    const auto value = number(element, name, -farthest, farthest, faults);
    return value ? static_cast<int>(std::trunc(*value)) : fallback;
}

bool boolean(pugi::xml_node element, const char* name, bool fallback, Faults& faults) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) return fallback;
    // Case does not matter, so "Yes" is true; any other word is noted as a fault and takes the
    // fallback.
    const std::string text = engine::toLowerAscii(attribute.value());
    if (text == "true" || text == "1" || text == "yes") return true;
    if (text == "false" || text == "0" || text == "no") return false;
    faults.add(placeOf(element) + " has " + name + "=\"" + engine::excerpt(text) + "\"");
    return fallback;
}

// A missing or unknown type becomes Background without a fault, and `findGarmentCategory` then
// passes the category over.
configCategory::Type typeNamed(std::string_view name) {
    if (name == "dress") return configCategory::Dress;
    if (name == "body") return configCategory::Body;
    return configCategory::Background;
}

bool hasUsableId(pugi::xml_node element, Faults& faults) {
    // Only an id that is present but unreadable is refused. A missing one is accepted, and the
    // fallback of the new struct applies: 0 for a category, -1 for an object.
    return !element.attribute("id") || number(element, "id", INT32_MIN, INT32_MAX, faults);
}

std::unique_ptr<configCategory> readCategory(pugi::xml_node element, Faults& faults) {
    if (!hasUsableId(element, faults)) return nullptr;
    auto category = std::make_unique<configCategory>();
    category->id = integer(element, "id", category->id, faults);
    category->level = integer(element, "level", category->level, faults);
    category->x = static_cast<float>(number(element, "x", -FARTHEST, FARTHEST, faults).value_or(0));
    category->y = static_cast<float>(number(element, "y", -FARTHEST, FARTHEST, faults).value_or(0));
    category->onlyone = boolean(element, "onlyone", category->onlyone, faults);
    category->type = typeNamed(element.attribute("type").as_string());
    return category;
}

/// Nothing, as for a category, when its id cannot be read: nobody could ask for it.
std::optional<configObject> readObject(pugi::xml_node element, const configCategory& category, Faults& faults) {
    configObject object;
    if (!hasUsableId(element, faults)) return std::nullopt;
    object.id = integer(element, "id", object.id, faults);
    object.idCategory = category.id;
    object.order = integer(element, "order", object.order, faults);
    object.isDefault = boolean(element, "default", false, faults);
    object.idowner = integer(element, "idowner", object.idowner, faults);
    object.file1 = element.attribute("file1").as_string();
    object.file2 = element.attribute("file2").as_string();
    object.file3 = element.attribute("file3").as_string();
    object.file4 = element.attribute("file4").as_string();
    // The order of these two matters, as each level falls back on the one before: in a category of
    // level 24, an object with only level1="26" gets 26 for both.
    object.level1 = integer(element, "level1", category.level, faults);
    object.level2 = integer(element, "level2", object.level1, faults);
    object.radius = integer(element, "radius", object.radius, faults, FARTHEST);
    // Offsets are cut to whole numbers before they become floats, so "312.9" gives 312; a
    // category's own x and y keep their fractions.
    object.offsetx = static_cast<float>(integer(element, "offsetx", 0, faults, FARTHEST));
    object.offsety = static_cast<float>(integer(element, "offsety", 0, faults, FARTHEST));
    object.distCentro = static_cast<float>(integer(element, "distCentro", 0, faults, FARTHEST));
    return object;
}

/// Closes the innermost open element of that name, with those open inside it; nothing when none is open. The first
/// is the document.
void closeInnermost(std::vector<pugi::xml_node>& open, std::string_view name) {
    // Stops before index 0, so the document itself stays open. With configuration, pack and
    // character open, closing "pack" leaves the document and the configuration.
    for (size_t i = open.size(); i-- > 1;) {
        if (open[i].name() != name) continue;
        open.resize(i);
        return;
    }
}

/// Rebuilds what it can of a file that does not parse, one tag at a time, so that damage loses only the elements that
/// it touches. No element of the catalogue holds another of its own name: one that seems to is taken for the next.
void readTagByTag(std::string_view text, pugi::xml_document& document) {
    // The catalogue's elements go five deep; damage that seems to go much deeper only opens elements.
    constexpr size_t DEEPEST = 16;
    std::vector<pugi::xml_node> open = {document};
    for (size_t start = text.find('<'); start != text.npos; start = text.find('<', start + 1)) {
        const size_t end = text.find_first_of("<>", start + 1);
        if (end == text.npos) break;
        // A new "<" before any ">" means that this tag lost its end. It alone is dropped, and the
        // search goes on from the new one.
        if (text[end] == '<') continue;
        const std::string_view tag = text.substr(start + 1, end - start - 1);
        if (tag.empty() || tag[0] == '?' || tag[0] == '!') continue;
        if (tag[0] == '/') {
            // The slash fills index 0, so the index of the last character that is not blank is
            // also the length of the name: 4 for "/pack ".
            closeInnermost(open, tag.substr(1, tag.find_last_not_of(" \t\r\n")));
            continue;
        }
        const bool isEmpty = tag.back() == '/';
        pugi::xml_document alone;
        // Each tag is parsed as a small document of its own, closed if it was not: `category
        // id="6"` becomes `<category id="6"/>`. One with broken attributes fails here and is
        // skipped without harm to its neighbours.
        if (!alone.load_string(("<" + std::string(tag) + (isEmpty ? ">" : "/>")).c_str())) continue;
        // Has to come before the copy is appended. If category 5 never got its closing tag,
        // category 6 would otherwise land inside it, where the path query does not look.
        closeInnermost(open, alone.first_child().name());
        const pugi::xml_node copy = open.back().append_copy(alone.first_child());
        if (!isEmpty && open.size() < DEEPEST) open.push_back(copy);
    }
}

/// The pieces of a new game's child as the packaged catalogue has them, which complete a damaged one so that the child
/// always shows whole.
struct DefaultPiece {
    int category;
    int level;
    configObject object;
};

// One level serves as the category's default and as the depth of both pictures, until a caller
// changes it.
DefaultPiece piece(int category, int level, int id, const char* file, float offsety) {
    return {category,
            level,
            {.id = id,
             .idCategory = category,
             .isDefault = true,
             .file1 = file,
             .level1 = level,
             .level2 = level,
             .offsety = offsety}};
}

const std::vector<DefaultPiece>& defaultChild() {
    // Built on first use and never freed, so the reference stays good until the program ends. The
    // ids are those that `Looks` gives a boy of ethnicity 1 with hair 1.
    static const auto& pieces = *new std::vector<DefaultPiece>([] {
        std::vector<DefaultPiece> child = {
            piece(1, 20, 101, "testa_E1.png", 312),         piece(2, 24, 701, "occhi_M_E1.png", 284),
            piece(3, 26, 801, "espressione_M_E1.png", 400), piece(4, 30, 1001, "capelli_M_E1_01.png", 500),
            piece(20, 10, 2001, "corpo_M_E1.png", -286),
        };
        // These indexes follow the order of the list above, so moving a piece there means changing
        // them too. The back of the hair gets depth 5, a lower number than the body's 10 and the
        // head's 20.
        configObject &eyes = child[1].object, &hair = child[3].object;
        eyes.file3 = "pupilla_M_E1.png";
        eyes.file4 = "palpebra_M_E1.png";
        eyes.distCentro = 112;
        hair.file2 = "capelli_M_E1_01_back.png";
        hair.level2 = 5;
        return child;
    }());
    return pieces;
}

using Categories = std::map<int, std::unique_ptr<configCategory>>;

/// Each category that makes the child's body gets back its default object, and the category itself, when they are lost.
void completeTheChild(Categories& categories, Faults& faults) {
    for (const DefaultPiece& piece : defaultChild()) {
        // Indexing the map adds a null entry for a lost category. It must be filled at once,
        // because the loops elsewhere use the entries without a null check.
        std::unique_ptr<configCategory>& category = categories[piece.category];
        if (!category) {
            faults.add(engine::format("category %d is missing", piece.category));
            category = std::make_unique<configCategory>();
            category->id = piece.category;
            category->level = piece.level;
            category->type = configCategory::Body;
        }
        if (category->hasDefault) continue;
        faults.add(engine::format("category %d has no default object", piece.category));
        // An object that survived without its default mark is marked in place and keeps its own
        // pictures, whereas `addObject` would replace it. `addObject` sets `hasDefault` itself;
        // this branch has to do it by hand.
        if (configObject* own = category->findObject(piece.object.id)) {
            own->isDefault = category->hasDefault = true;
        } else {
            category->addObject(piece.object);
        }
    }
}

Categories readCategories(const std::string& text, const std::string& categoriesPath, Faults& faults) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        faults.add(engine::format("it does not parse (%s at byte %td)", parsed.description(), parsed.offset));
        // A failed parse can leave the elements read so far in the document; without the reset the
        // rebuilding would add them a second time.
        document.reset();
        readTagByTag(text, document);
    }
    Categories categories;
    for (const auto& element : document.select_nodes(categoriesPath.c_str())) {
        auto category = readCategory(element.node(), faults);
        if (!category) continue;
        const int id = category->id;
        // Searches by id, not under the one element. When two category elements both have id 6,
        // each reading collects the objects of both, so keeping only the later category below
        // loses none of them.
        const std::string objects = categoriesPath + engine::format("[@id='%d']/object", id);
        for (const auto& found : document.select_nodes(objects.c_str())) {
            if (auto object = readObject(found.node(), *category, faults)) category->addObject(std::move(*object));
        }
        categories[id] = std::move(category);
    }
    return categories;
}

}  // namespace

std::unique_ptr<modelPackConfig> modelPackConfig::loadPackaged() {
    auto config = std::make_unique<modelPackConfig>();
    config->loadCharacter(PACKAGED_PACK, PACKAGED_CONFIGURATION, PACKAGED_CHARACTER);
    return config;
}

void modelPackConfig::loadCharacter(int packId, int configurationId, int characterId, const std::string& file) {
    // Frees the earlier categories and objects, so pointers taken from them must be given up
    // before this call.
    categories_.clear();
    packageId_ = packId;
    configurationId_ = configurationId;
    characterId_ = characterId;

    const std::optional<std::string> text = engine::files::read(file);
    Faults faults;
    if (text) {
        const std::string categories =
            engine::format("configuration[@id='%d']/pack[@id='%d']/character[@id='%d']/category", configurationId,
                           packId, characterId);
        categories_ = readCategories(*text, categories, faults);
    }
    // Runs even without a text: the map is then empty, and the five body categories are built from
    // the defaults alone. The faults noted on the way are not reported in that case, only the
    // missing file.
    completeTheChild(categories_, faults);
    if (text)
        faults.report(file);
    else
        engine::log::missingAsset(file);
}

configCategory* modelPackConfig::getCategoryById(int id) const {
    const auto found = categories_.find(id);
    return found == categories_.end() ? nullptr : found->second.get();
}

configCategory* modelPackConfig::getCategoryByIndex(int index) const {
    if (index < 0 || index >= std::ssize(categories_)) return nullptr;
    // The index counts categories in ascending order of id, and the map is walked step by step to
    // reach it.
    return std::next(categories_.begin(), index)->second.get();
}

configCategory* modelPackConfig::findGarmentCategory(int idObject) const {
    configCategory* last = nullptr;
    // The walk goes up by id and does not stop at a match, so an object found in categories 5 and
    // 7 gives 7.
    for (const auto& [id, category] : categories_)
        if (category->type == configCategory::Dress && category->findObject(idObject)) last = category.get();
    return last;
}

// Appends to the list without clearing it, by category id and then by object id. The pointers
// still belong to the categories.
void modelPackConfig::getDefaultObjects(std::vector<configObject*>& list) const {
    for (const auto& [id, category] : categories_)
        for (const auto& [idObject, object] : category->objectsById)
            if (object->isDefault) list.push_back(object.get());
}

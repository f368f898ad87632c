#include "game/model/modelPackConfig.h"

#include <iterator>
#include <string_view>

#include "engine/core/Text.h"
#include "game/model/XmlFile.h"

namespace {

constexpr int PACKAGED_PACK = 10;
constexpr int PACKAGED_CONFIGURATION = 1;
constexpr int PACKAGED_CHARACTER = 1;

configCategory::Type typeNamed(std::string_view name) {
    if (name == "dress") return configCategory::Dress;
    if (name == "body") return configCategory::Body;
    return configCategory::Background;
}

std::unique_ptr<configCategory> readCategory(pugi::xml_node element) {
    auto category = std::make_unique<configCategory>();
    category->id = element.attribute("id").as_int(category->id);
    category->level = element.attribute("level").as_int(category->level);
    category->x = element.attribute("x").as_float();
    category->y = element.attribute("y").as_float();
    category->onlyone = element.attribute("onlyone").as_bool(category->onlyone);
    category->type = typeNamed(element.attribute("type").as_string());
    return category;
}

configObject readObject(pugi::xml_node element, const configCategory& category) {
    configObject object;
    object.id = element.attribute("id").as_int(object.id);
    object.idCategory = category.id;
    object.order = element.attribute("order").as_int(object.order);
    object.isDefault = element.attribute("default").as_bool();
    object.idowner = element.attribute("idowner").as_int(object.idowner);
    object.file1 = element.attribute("file1").as_string();
    object.file2 = element.attribute("file2").as_string();
    object.file3 = element.attribute("file3").as_string();
    object.file4 = element.attribute("file4").as_string();
    object.level1 = element.attribute("level1").as_int(category.level);
    object.level2 = element.attribute("level2").as_int(object.level1);
    object.radius = element.attribute("radius").as_int(object.radius);
    object.offsetx = static_cast<float>(element.attribute("offsetx").as_int());
    object.offsety = static_cast<float>(element.attribute("offsety").as_int());
    object.distCentro = static_cast<float>(element.attribute("distCentro").as_int());
    return object;
}

}  // namespace

std::unique_ptr<modelPackConfig> modelPackConfig::loadPackaged() {
    auto config = std::make_unique<modelPackConfig>();
    config->loadCharacter(PACKAGED_PACK, PACKAGED_CONFIGURATION, PACKAGED_CHARACTER);
    return config;
}

void modelPackConfig::loadCharacter(int packId, int configurationId, int characterId, const std::string& file) {
    categories_.clear();
    pugi::xml_document document;
    loadXmlFile(document, file);
    packageId_ = packId;
    configurationId_ = configurationId;
    characterId_ = characterId;

    const std::string categories = engine::format("configuration[@id='%d']/pack[@id='%d']/character[@id='%d']/category",
                                                  configurationId, packId, characterId);
    for (const auto& element : document.select_nodes(categories.c_str())) {
        auto category = readCategory(element.node());
        const int id = category->id;
        const std::string objects = categories + engine::format("[@id='%d']/object", id);
        for (const auto& object : document.select_nodes(objects.c_str()))
            category->addObject(readObject(object.node(), *category));
        categories_[id] = std::move(category);
    }
}

configCategory* modelPackConfig::getCategoryById(int id) const {
    const auto found = categories_.find(id);
    return found == categories_.end() ? nullptr : found->second.get();
}

configCategory* modelPackConfig::getCategoryByIndex(int index) const {
    if (index < 0 || index >= std::ssize(categories_)) return nullptr;
    return std::next(categories_.begin(), index)->second.get();
}

configCategory* modelPackConfig::findGarmentCategory(int idObject) const {
    configCategory* last = nullptr;
    for (const auto& [id, category] : categories_)
        if (category->type == configCategory::Dress && category->findObject(idObject)) last = category.get();
    return last;
}

void modelPackConfig::getDefaultObjects(std::vector<configObject*>& list) const {
    for (const auto& [id, category] : categories_)
        for (const auto& [idObject, object] : category->objectsById)
            if (object->isDefault) list.push_back(object.get());
}

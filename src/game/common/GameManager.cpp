/*
 * Holds the child, the garment ledger and the catalogue from page to page. Loading reads the file
 * into a model, builds a child from that or a default one, and records it as current. Saving goes
 * from child to model to file, and a failed write sets a flag that makes the next load prefer the
 * model in memory.
 */
#include "game/common/GameManager.h"

#include "KORVO/widgets/Layout.h"
#include "game/model/Looks.h"

namespace {

constexpr size_t MOST_GARMENTS_LISTED = 1000;
constexpr int STAIN_COLUMNS = 5;
constexpr int STAIN_ROWS = 3;

/// From -reach to reach.
float jitter(float reach) {
    const float sign = random::sign();
    return sign * random::fraction() * reach;
}

Vec2 stainPosition(int column, int row) {
    constexpr float LOWEST = 86;
    constexpr float INSTEAD_OF_TOO_LOW = 275.2f;
    const float x = 60.0f * column + jitter(21);
    const float y = 172.0f * row + jitter(103.2f);
    // Row 1 spans 68.8 to 275.2, and whatever falls below 86 moves to the top of that span. Row 2
    // starts at 240.8, so only row 1 is affected.
    return {x, y < LOWEST ? INSTEAD_OF_TOO_LOW : y};
}

KORVO_TouchObject* createStain(int column, int row) {
    auto* stain = KORVO_TouchObject::create("sporco.png");
    if (!stain) return nullptr;
    stain->setNotPassThrough(false);
    scaleToWidth(stain, random::between(0.15f, 0.35f) * CharacterNode::BOX.width);
    stain->setRotation(random::between(0, 360));
    stain->setPosition(stainPosition(column, row));
    stain->setOpacity(static_cast<uint8_t>(random::integer(50, 99)));
    return stain;
}

GameManager* shared = nullptr;

}  // namespace

GameManager* GameManager::sharedInstance() {
    if (!shared) shared = new GameManager;
    return shared;
}

void GameManager::resetSharedInstance() {
    // The pointer is already null while the old object is being destroyed.
    delete std::exchange(shared, nullptr);
}

CharacterNode* GameManager::loadCharacterNode() {
    // Loaded once and then kept, because children point into it.
    if (!config_) config_ = modelPackConfig::loadPackaged();
    modelCharacter* model = loadModelCharacter();
    CharacterNode* child = model ? CharacterNode::create(config_.get(), model) : createDefaultCharacter();
    setCurrentCharacterNode(child);
    setCurrentEtnia(child->getEtnia());
    return child;
}

CharacterNode* GameManager::createDefaultCharacter() {
    auto* child = CharacterNode::create(config_.get());
    child->setIsFemale(false);
    child->loadDefaultObject();
    child->setEtnia(FIRST_ETNIA);
    // The default child becomes the current model in memory; the file is not written until a save.
    setCurrentModelCharacter(child->createModel());
    return child;
}

void GameManager::saveCharacter(const CharacterNode* child) {
    setCurrentModelCharacter(child->createModel());
    // The flag follows the latest attempt, so a save that succeeds also clears an earlier failure.
    childUnsaved_ = !loadCollection()->replaceAllAndSave(modelCharacter_);
}

modelCharacter* GameManager::loadModelCharacter() {
    const auto saved = loadCollection()->getCharacters();
    // The file's child is skipped only when the last save failed and a model is in memory, since
    // the file would bring back an older child.
    if (!saved.empty() && !(childUnsaved_ && modelCharacter_)) setCurrentModelCharacter(saved.front());
    if (modelCharacter_) Looks::shownBy(*modelCharacter_).dress(*modelCharacter_);
    return modelCharacter_;
}

modelCollection* GameManager::loadCollection() {
    collection_ = makeRef<modelCollection>();
    return collection_;
}

std::vector<KORVO_TouchObject*> GameManager::createMacchieRandom() const {
    std::vector<KORVO_TouchObject*> stains;
    for (int column = 1; column <= STAIN_COLUMNS; ++column)
        for (int row = 1; row <= STAIN_ROWS; ++row)
            if (auto* stain = createStain(column, row)) stains.push_back(stain);
    return stains;
}

GameManager::Garments GameManager::getVestiti(DressState state) const {
    Garments found;
    for (const auto& entry : ledger_)
        if (entry.second == state && found.size() < MOST_GARMENTS_LISTED) found.insert(entry);
    return found;
}

GameManager::LedgerEntry GameManager::findVestito(int id) const {
    const auto found = ledger_.find(id);
    // The default entry has id 0, not the id asked for, and is marked clean and absent.
    if (found == ledger_.end()) return {};
    return {id, static_cast<DressState>(found->second), false};
}

// Merges one state into another: with two Dirty and one Washed, Dirty to Washed returns 2 and
// leaves three Washed. If both states are the same, it just counts the matches.
int GameManager::updateVestiti(DressState from, DressState to) {
    int changed = 0;
    for (auto& [id, state] : ledger_) {
        if (state != from) continue;
        state = to;
        ++changed;
    }
    return changed;
}

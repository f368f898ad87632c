#pragma once

#include <map>
#include <memory>
#include <vector>

#include "KORVO/pages/KORVO_GameManager.h"
#include "game/child/CharacterNode.h"
#include "game/common/ZoomLayer.h"
#include "game/model/modelCollection.h"

/// The one game state: builds the pages and the child, and keeps what the pages pass on to each other.
class GameManager : public KORVO_GameManager {
public:
    enum SceneTypes : int {
        MainScene = 0,
        BedroomScene,
        FaceScene,
        ParkScene,
        BathroomScene,
        SinkScene,
        WashScene,
        DryScene,
        IronScene,
        WarScene,
        MainSceneAgain,
    };

    /// A garment's round through the laundry. One that the ledger does not hold is clean.
    enum DressState : int { Clean = 0, Dirty, Washed, Dried };
    /// States by garment id.
    using Garments = std::map<int, int>;

    struct LedgerEntry {
        int id = 0;
        DressState state = Clean;
        bool absent = true;
    };

    static GameManager* sharedInstance();
    /// The next `sharedInstance` is a new one, as the first is. For tests, which share one process.
    static void resetSharedInstance();

    /// Null for a type that is no page. Defined in game/SceneFactory.cpp.
    Scene* getScene(int type, bool animate) override;
    int getMainScene() const override { return MainScene; }

    // The child.
    /// Builds the saved child afresh, or the default boy, for the calling page to add to itself.
    CharacterNode* loadCharacterNode();
    /// Makes this child the saved one, replacing the file in one step. Every page saves through here. When the file
    /// cannot be written, the child is kept as it is for the pages that follow, and the next save tries again.
    void saveCharacter(const CharacterNode* child);
    /// Rereads the file and takes its first child; when it has none, or the current one could not be saved, the current
    /// one stays. Either is made one child, whose sex and ethnicity are those that its pieces show (`Looks::shownBy`).
    modelCharacter* loadModelCharacter();
    modelCollection* loadCollection();
    /// Fifteen faint stains, spread over the child's box, for its clip.
    std::vector<KORVO_TouchObject*> createMacchieRandom() const;

    // The laundry ledger of "vestiti", garments. It lasts until the program ends.
    Garments getVestiti(DressState state) const;
    LedgerEntry findVestito(int id) const;
    /// Takes (id, state).
    void updateVestito(std::pair<int, int> entry) { ledger_[entry.first] = entry.second; }
    /// Gives the number of garments that changed.
    int updateVestiti(DressState from, DressState to);
    void resetVestitiSessione() { ledger_.clear(); }

    /// Null once the page that showed it has gone.
    CharacterNode* getCurrentCharacterNode() const { return characterNode_; }
    void setCurrentCharacterNode(CharacterNode* child) { characterNode_ = child; }
    modelCollection* getCurrentCollection() const { return collection_; }
    void setCurrentCollection(modelCollection* collection) { collection_ = collection; }
    modelCharacter* getCurrentModelCharacter() const { return modelCharacter_; }
    void setCurrentModelCharacter(modelCharacter* model) { modelCharacter_ = model; }
    modelPackConfig* getCurrentConfig() const { return config_.get(); }
    /// Only before the first child is built, because children point into the catalogue.
    void setCurrentConfig(std::unique_ptr<modelPackConfig> config) { config_ = std::move(config); }

    /// The last trip between the house and an outdoor place, as the house sees it.
    ZoomLayer::enDirection getNavigationDirection() const { return navigationDirection_; }
    void setNavigationDirection(ZoomLayer::enDirection direction) { navigationDirection_ = direction; }
    enEtnia getCurrentEtnia() const { return etnia_; }
    void setCurrentEtnia(enEtnia etnia) { etnia_ = etnia; }
    bool getCharacterIsDirty() const { return characterIsDirty_; }
    void setCharacterIsDirty(bool dirty) { characterIsDirty_ = dirty; }

private:
    CharacterNode* createDefaultCharacter();

    Garments ledger_;
    WeakPtr<CharacterNode> characterNode_;
    RefPtr<modelCollection> collection_;
    RefPtr<modelCharacter> modelCharacter_;
    std::unique_ptr<modelPackConfig> config_;
    ZoomLayer::enDirection navigationDirection_ = ZoomLayer::enDirection::None;
    enEtnia etnia_ = NO_ETNIA;
    bool characterIsDirty_ = false;
    /// The last save of the current child failed, so the file holds an older one.
    bool childUnsaved_ = false;
};

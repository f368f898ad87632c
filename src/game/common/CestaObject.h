#pragma once

#include <map>

#include "KORVO/widgets/KORVO_TouchObject.h"

/// Whether a basket's pile can rise as the basket fills.
enum class cestaType { RisingPile = 0, LowPile = 1 };

/// A laundry basket ("cesta"): garments by id with their laundry states, shown as a pile behind the basket's rim.
class CestaObject : public KORVO_TouchObject {
public:
    enum State { Empty = 0, PartlyFilled = 1, Full = 2 };
    /// The capacity of every basket in the game.
    static constexpr int USUAL_CAPACITY = 12;

    /// `topFile` is the rim and `contentFile` the pile. Null when the basket's own picture does not load.
    static CestaObject* create(cestaType type, const std::string& basketFile, const std::string& topFile,
                               const std::string& contentFile, int capacity, std::map<int, int> contents);
    void setup();

    /// Adds (id, state), or changes the state of a garment that is there. A full basket ignores both.
    void pushObject(std::pair<int, int> garment);
    /// Takes out the garment with the largest id; (-1, -1) when there is none.
    std::pair<int, int> popObject();
    int getNumberOfObjects() const { return static_cast<int>(contents_.size()); }
    State getCurrentState() const;

    cestaType getCurrentType() const { return type_; }
    std::string getTopFilename() const { return topFile_; }
    std::string getContentFilename() const { return contentFile_; }
    /// Whether the pile rises, wiggles and grows with the contents. Only the last is on to begin with.
    bool getUpdatePosContent() const { return updatePosContent_; }
    void setUpdatePosContent(bool enabled) { updatePosContent_ = enabled; }
    bool getEnableContentMove() const { return enableContentMove_; }
    void setEnableContentMove(bool enabled) { enableContentMove_ = enabled; }
    bool getEnableContentScale() const { return enableContentScale_; }
    void setEnableContentScale(bool enabled) { enableContentScale_ = enabled; }

private:
    void addPile();
    void addRim();
    void showFillLevel();

    std::map<int, int> contents_;
    int capacity_ = 0;
    cestaType type_ = cestaType::RisingPile;
    std::string topFile_;
    std::string contentFile_;
    WeakPtr<Sprite> pile_;
    float fullPileScale_ = 1;
    bool updatePosContent_ = false;
    bool enableContentMove_ = false;
    bool enableContentScale_ = true;
};

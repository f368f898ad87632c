#pragma once

#include "KORVO/widgets/KORVO_TouchObject.h"

/// Which picture of a catalogue object a piece shows.
enum class enObjectPart { Front = 0, Back = 1 };

/// One touchable picture of the child, or a loose garment. Its `IdObject` is the catalogue's, and its `FinalPosition`
/// is its place in the child's box.
///
/// It reports the end of its touch as a release wherever the finger is, also when the touch is cancelled, and takes no
/// further press until `setCurrTouchId(-1)`.
class DressObject : public KORVO_TouchObject {
public:
    /// Null when the picture does not load.
    static DressObject* create(const std::string& file);

    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    /// The file name less its ".png": what the names of its animations and of its other pictures begin with.
    std::string getBaseName() const;
    /// Hooks for an animated piece; the game has none.
    void loadAnimation() {}
    void unloadAnimation() {}

    bool getIsBackObject() const { return isBackObject_; }
    void setIsBackObject(bool isBack) { isBackObject_ = isBack; }
    /// Its depth inside the child.
    int getFinalLayer() const { return finalLayer_; }
    void setFinalLayer(int layer) { finalLayer_ = layer; }
    /// How close to its place a dragged copy has to come, in the child's units.
    int getRadius() const { return radius_; }
    void setRadius(int radius) { radius_ = radius; }
    bool getDeleteNotAllow() const { return deleteNotAllow_; }
    void setDeleteNotAllow(bool notAllowed) { deleteNotAllow_ = notAllowed; }
    int getIdCategory() const { return idCategory_; }
    void setIdCategory(int id) { idCategory_ = id; }
    /// The object that this one comes off with; -1 for none.
    int getDep_idOwner() const { return dep_idOwner_; }
    void setDep_idOwner(int id) { dep_idOwner_ = id; }
    /// The other half of an object with a front and a back picture.
    DressObject* getObjectPart() const { return objectPart_; }
    void setObjectPart(DressObject* otherHalf) { objectPart_ = otherHalf; }
    bool getToDelete() const { return toDelete_; }
    void setToDelete(bool toDelete) { toDelete_ = toDelete; }

private:
    bool isBackObject_ = false;
    int finalLayer_ = 0;
    int radius_ = 0;
    bool deleteNotAllow_ = false;
    int idCategory_ = -1;
    int dep_idOwner_ = -1;
    WeakPtr<DressObject> objectPart_;
    bool toDelete_ = false;
};

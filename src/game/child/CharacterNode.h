#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ClippingNode.h"
#include "game/child/Expression.h"
#include "game/child/EyeObject.h"
#include "game/model/Category.h"
#include "game/model/modelCharacter.h"
#include "game/model/modelPackConfig.h"

/// The child on screen: a box, anchored at its centre, that holds one `DressObject` for each picture it is made of.
/// Pages get theirs from `GameManager::loadCharacterNode`. What the catalogue lacks, or whose picture does not load,
/// gives no piece and puts nothing on.
class CharacterNode : public Node {
public:
    static constexpr Size BOX{365, 690};

    /// Without pieces, and scaled for the window. The catalogue has to outlive the child.
    static CharacterNode* create(modelPackConfig* config);
    static CharacterNode* create(modelPackConfig* config, modelCharacter* model);
    ~CharacterNode() override;

    // Dressing. Whatever is done to an object is done to its front and its back picture.
    /// The default objects first, so that the child is whole whatever the model names.
    void loadFromModel(modelCharacter* model);
    void loadDefaultObject();
    /// Puts an object on, in place of what excludes it.
    void loadObject(int idObject, int idCategory);
    void removeObject(int idObject, int idCategory);
    /// Also takes off what depends on those objects.
    void removeAllObjectFromCategory(int idCategory);
    void undress();
    /// Marks an object to come off at the next change; a saved child lacks it already.
    void makeZombie(int idObject, int idCategory);
    void deleteZombie();
    void visibleObject(int idObject, int idCategory, bool visible);
    void enableAnimationByIDCategory(int idCategory);

    /// Whether the object is worn, shown or not.
    bool isVisible(int idObject) const;
    using Node::isVisible;
    /// The pieces of the worn garments, back pictures too.
    std::vector<DressObject*> getWornDresses() const;
    RefPtr<modelCharacter> createModel() const;

    // New pieces, which are not part of the child. Without a category, the object is looked for among the garments.
    DressObject* getObjectPart(int idObject, int idCategory, enObjectPart part) const;
    DressObject* getObjectPart(int idObject, enObjectPart part) const;
    EyeObject* getEyeObject(int idObject) const;
    /// A copy for a page to drag, at the child's scale and deaf to touches: the back picture, if any, holds the front.
    DressObject* getObject(int idObject, int idCategory) const;
    DressObject* getObject(int idObject) const { return getObject(idObject, garmentCategoryOf(idObject)); }

    // Touch.
    bool isInFinalPosition(DressObject* piece, Vec2 worldPoint) const;
    /// Probes pixels, so it is for touch events and not for every frame.
    bool containsTouchLocation(Vec2 worldPoint) const;
    void disableAllTouchDetection();
    void enableAllTouchDetection();
    /// Each takes a target and a member function, or any callable, and is called with the child.
    void setSelectorPressed(auto... callback) { pressedSelector_ = Selector(callback...); }
    void setSelectorRelease(auto... callback) { releaseSelector_ = Selector(callback...); }

    // What lies on the child: stains inside its silhouette, foam above everything.
    /// Takes the silhouette as the child is dressed now, once. Without it the clip's operations do nothing.
    void initClippingNode();
    void addToClip(KORVO_TouchObject* object);
    void removeAllFromClip();
    void clearStencil();
    void addAtTopLevel(Node* node);
    /// Leaves alone a node that `addAtTopLevel` did not add.
    void removeFromTopLevel(Node* node);

    // Expressions and eyes.
    /// Does nothing while an expression is playing. An `In` asked for while one is held plays its own `Out`.
    void runExpression(enExpressionTypes type);
    void endOfExpression() { currentExpression_ = enExpressionTypes::None; }
    void smile() { runExpression(enExpressionTypes::HappyInOut); }
    void sad() { runExpression(enExpressionTypes::SadInOut); }
    void wow() { runExpression(enExpressionTypes::WowInOut); }
    void dentiPuliti() { runExpression(enExpressionTypes::CleanTeethInOut); }
    void dentiSporchi() { runExpression(enExpressionTypes::DirtyTeethInOut); }
    void wowForMenuSelector(Ref*) { wow(); }
    /// Plays an `InOut` every few seconds from now on, unless an expression is held or playing.
    void repeatExpression(enExpressionTypes type);
    void stopExpressionRepeater();
    /// Shivers until `stopMoving`.
    void cold();
    void stopMoving();
    void closeEyes();
    void openEyes();
    void lookAtPoint(Vec2 worldPoint);
    enExpressionTypes getCurrentExpression() const { return currentExpression_; }

    bool getIsSoundEnabled() const { return isSoundEnabled_; }
    void setIsSoundEnabled(bool enabled) { isSoundEnabled_ = enabled; }
    int getCharacterId() const { return characterId_; }
    void setCharacterId(int id) { characterId_ = id; }
    bool getIsFemale() const { return isFemale_; }
    void setIsFemale(bool isFemale) { isFemale_ = isFemale; }
    /// Always one that has pictures: any other becomes the first.
    enEtnia getEtnia() const { return etnia_; }
    void setEtnia(enEtnia etnia) { etnia_ = isValidEtnia(etnia) ? etnia : FIRST_ETNIA; }
    /// While true, as it starts, presses on the pieces are not passed on; releases always are.
    bool getEnableCharacterTouch() const { return enableCharacterTouch_; }
    void setEnableCharacterTouch(bool enabled) { enableCharacterTouch_ = enabled; }
    modelPackConfig* getConfig() const { return config_; }
    void setConfig(modelPackConfig* config) { config_ = config; }
    /// The piece that is being pressed.
    DressObject* getCurrentObject() const { return currentObject_; }
    void setCurrentObject(DressObject* piece) { currentObject_ = piece; }

    // The silhouette clip, and the front pieces of the body, head, eyes, hair and mouth; null when there is none.
    ClippingNode* getClipPersonaggio() const { return clipPersonaggio_; }
    void setClipPersonaggio(ClippingNode* clip) { clipPersonaggio_ = clip; }
    DressObject* getCorpoObject() const { return corpoObject_; }
    void setCorpoObject(DressObject* piece) { corpoObject_ = piece; }
    DressObject* getTestaObject() const { return testaObject_; }
    void setTestaObject(DressObject* piece) { testaObject_ = piece; }
    EyeObject* getOcchiObject() const { return occhiObject_; }
    void setOcchiObject(EyeObject* piece) { occhiObject_ = piece; }
    DressObject* getCapelliObject() const { return capelliObject_; }
    void setCapelliObject(DressObject* piece) { capelliObject_ = piece; }
    DressObject* getEspressioneObject() const { return espressioneObject_; }
    void setEspressioneObject(DressObject* piece) { espressioneObject_ = piece; }

private:
    using PieceTest = std::function<bool(const DressObject&)>;

    enum Depth { ClipDepth = 500, TopDepth = 600 };

    const configCategory* categoryWithId(int idCategory) const;
    int garmentCategoryOf(int idObject) const;
    std::vector<DressObject*> partsThat(const PieceTest& test) const;
    std::vector<DressObject*> partsOf(int idObject, int idCategory) const;
    void wear(DressObject* piece);
    void remember(DressObject* front);
    void takeOff(const std::vector<DressObject*>& pieces);
    void piecePressed(Ref* piece);
    void pieceReleased(Ref* piece);
    Texture* takeSilhouette();
    DressObject* findMouth() const;

    std::vector<RefPtr<DressObject>> parts_;
    std::vector<RefPtr<Node>> topLevelNodes_;
    modelPackConfig* config_ = nullptr;
    bool isFemale_ = false;
    enEtnia etnia_ = FIRST_ETNIA;
    int characterId_ = 0;
    bool isSoundEnabled_ = true;
    bool enableCharacterTouch_ = true;
    bool partAnimation_ = false;
    enExpressionTypes currentExpression_ = enExpressionTypes::None;
    Selector pressedSelector_;
    Selector releaseSelector_;
    WeakPtr<ClippingNode> clipPersonaggio_;
    WeakPtr<DressObject> currentObject_;
    WeakPtr<DressObject> corpoObject_;
    WeakPtr<DressObject> testaObject_;
    WeakPtr<DressObject> capelliObject_;
    WeakPtr<DressObject> espressioneObject_;
    WeakPtr<EyeObject> occhiObject_;
};

#pragma once

#include <optional>

#include "KORVO/pages/KORVO_PageLayer.h"
#include "KORVO/widgets/KORVO_HintManager.h"
#include "KORVO/widgets/KORVO_MaskedPaintNode.h"
#include "game/common/CestaObject.h"
#include "game/common/LaundryLoad.h"
#include "game/laundry/Creases.h"
#include "game/laundry/SteamIron.h"

/// The ironing board, last of the three laundry stations. The iron rubs a garment's crumpled picture out of a paint
/// layer, which uncovers the flat one beneath, while `Creases` measure how much is left to do.
/// "Vestito" is the flat garment, "stropicciato" the crumpled one, and "stirato" is ironed.
class IronPage : public KORVO_PageLayer {
public:
    static IronPage* create() { return makeAndInit<IronPage>(); }
    bool init() override;
    void onEnter() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    void btnHomeReleased(Ref*);
    void happyPagePressed(Ref*);
    /// The basket has arrived.
    void endAnim() { isBusy_ = false; }
    /// The steam timer's step.
    void vaporeTemporizzato();

    Vec2 getCurrentTouch() const { return currentTouch_; }
    void setCurrentTouch(Vec2 point) { currentTouch_ = point; }
    /// The crumpled copy that is being dragged, if any.
    KORVO_TouchObject* getCurrentObject() const { return currentObject_; }
    void setCurrentObject(KORVO_TouchObject* copy) { currentObject_ = copy; }
    DressObject* getVestito() const { return prepared_.vestito; }
    void setVestito(DressObject* garment) { prepared_.vestito = garment; }
    DressObject* getStropicciato() const { return prepared_.stropicciato; }
    void setStropicciato(DressObject* garment) { prepared_.stropicciato = garment; }
    DressObject* getVestitoNext() const { return next_.vestito; }
    void setVestitoNext(DressObject* garment) { next_.vestito = garment; }
    DressObject* getStropicciatoNext() const { return next_.stropicciato; }
    void setStropicciatoNext(DressObject* garment) { next_.stropicciato = garment; }

private:
    static constexpr int NO_GARMENT = -1;

    /// All that ironing one garment takes. It is made ahead, and waits hidden on the board.
    struct Preparation {
        int id = NO_GARMENT;
        RefPtr<DressObject> vestito, stropicciato;
        RefPtr<KORVO_MaskedPaintNode> paintLayer;
        std::optional<Creases> grid;

        bool gridReady() const { return grid.has_value(); }
    };

    void addBackground();
    void addBasket();
    void addBoard();
    void startSteamTimer();
    void setup();

    int topOfBasket();
    void stropicciaVestito(int id) {
        if (prepare(prepared_, id)) merge(prepared_);
    }
    void stropicciaVestitoNext(int id) {
        if (prepare(next_, id)) mergeNext();
    }
    /// False when the garment's pictures do not load; `garment` is then left as it was.
    bool prepare(Preparation& garment, int id);
    void discard(Preparation& garment);
    DressObject* createCrumpled(const DressObject& flat) const;
    KORVO_MaskedPaintNode* addPaintLayer(float imageScale);
    /// Crumples the garment's grid, and draws its crumpled picture into its paint layer.
    void merge(Preparation& garment);
    void mergeNext() { merge(next_); }
    /// Crumples the garment's grid by the page's offsets, which are the same for every garment.
    void applyGrid(Preparation& garment);
    /// Garment ids, `NO_GARMENT` when nothing is prepared.
    int preparedId() const { return prepared_.id; }
    int nextId() const { return next_.id; }
    void preloadNext();
    void switchNextPreloaded();

    /// Takes a copy of the top garment from the "cesta", the basket.
    void cestaPressed();
    void dragCopy(const Touch& touch);
    void layOnBoard();
    void dropCopy();
    void slideIron(const Touch& touch);
    void adjustGrid(const Rect& square);
    void addShine();
    void vestitoStirato();
    void showHappyPage();
    void removeHint();

    LaundryLoad load_;
    SteamIron iron_;
    Preparation prepared_, next_;
    Creases::Offsets crumpleOffsets_{};
    bool offsetsDrawn_ = false;  // Drawn with the first garment, so that every garment crumples the same way.

    RefPtr<CharacterNode> child_;
    RefPtr<CestaObject> basket_;
    RefPtr<Sprite> pile_;
    RefPtr<KORVO_TouchObject> board_;
    WeakPtr<Node> homeButton_;
    WeakPtr<KORVO_HintManager> hint_;
    Vec2 basketRest_{0, 0};
    Vec2 basketCentre_{0, 0};
    Vec2 boardCentre_{0, 0};

    WeakPtr<KORVO_TouchObject> currentObject_;
    /// The copy once it lies on the board, hidden: it gives the garment's extent.
    WeakPtr<KORVO_TouchObject> boardGarment_;
    Vec2 currentTouch_{0, 0};
    /// The finger that holds the copy or the iron.
    int workingFinger_ = KORVO_TouchObject::NO_TOUCH;
    bool isBusy_ = false;
    bool isFlat_ = false;
};

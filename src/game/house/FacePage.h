#pragma once

#include <array>

#include "KORVO/pages/KORVO_PageLayer.h"
#include "game/model/Looks.h"

class CharacterNode;
class KORVO_Button;

/// The character creator: boy or girl, skin and hair, tried on at once in a mirror.
class FacePage : public KORVO_PageLayer {
public:
    bool init() override;

    // Sex, ethnicity and hair; the button's tag is the choice.
    void btnSessoPressed(Ref* button);
    void btnEtniaPressed(Ref* button);
    void btnCapelliPressed(Ref* button);
    void btnRandomReleased(Ref* button);
    /// Saves the child and leaves.
    void btnHomeReleased(Ref* button);

private:
    using Handler = void (FacePage::*)(Ref*);

    void takeOverChild();
    void addBackground();
    void addPreview();
    void addSexPanel();
    void addEtniaPanel();
    void addHairPanel();
    void addCornerButtons();
    KORVO_Button* addChoice(Node* panel, const std::string& normal, const std::string& pressed, int tag, Vec2 place,
                            float widthShare, Handler handler);
    void reloadButtons();
    void setup();
    void endAnim() { busy_ = false; }

    void chooseSex(int sex);
    void chooseEtnia(enEtnia etnia);
    void chooseHair(int hair);
    void putOn(std::initializer_list<int> categories);

    // All of these are descendants of the page.
    CharacterNode* child_ = nullptr;
    Node* frame_ = nullptr;
    Node* clip_ = nullptr;
    Node* sexPanel_ = nullptr;
    Node* etniaPanel_ = nullptr;
    Node* hairPanel_ = nullptr;
    KORVO_Button* homeButton_ = nullptr;
    KORVO_Button* randomButton_ = nullptr;
    std::array<KORVO_Button*, Looks::HAIR_STYLES> hairButtons_{};

    Looks looks_;
    bool changed_ = false;
    bool busy_ = true;
};

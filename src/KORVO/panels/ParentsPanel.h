#pragma once

#include "KORVO/panels/MailSheet.h"
#include "KORVO/widgets/Fonts.h"
#include "KORVO/widgets/KORVO_PanelLayer.h"

class KORVO_CheckBox;
class KORVO_LabelTTF;
class KORVO_ScrollViewLayer;
class KORVO_TouchObject;
class Pile;

/// What the settings panel and the older info panel both offer: the newsletter, the sound and music switches, the
/// rating, the maker's links and the reset.
class ParentsPanel : public KORVO_PanelLayer, public TextEntryDelegate {
public:
    bool init() override;
    void runCloseAnimationAndRemove() override;

    /// Whether the text could be an e-mail address.
    static bool checkMail(const std::string& text);
    void postMail(const std::string& text);
    void onBtnNewsletterClick(Ref*);
    void buttonMailSend(Ref*);
    /// Also tells the result, if there is one.
    void closeEditboxMail();
    void closeEditboxWithResponse(bool ok);
    virtual void onResponseNotified(Ref* response);
    void editBoxEditingDidBegin(TextEntry*) override;
    void editBoxEditingDidEndWithAction(TextEntry* entry, EditEnd) override { buttonMailSend(entry); }

    /// The sound effects' switch, and the music's, has been pressed. It still shows its old state.
    void switchEffettiSonoriChanged(Ref* sender);
    void switchMusicaChanged(Ref* sender);

    void onBtnResetMapClick(Ref*);
    void messageBox_ResetMap_result(Ref*);
    /// Called with the panel after a reset.
    void setSelectorButtonResetMapClicked(auto... callback) { resetSelector_ = Selector(callback...); }

protected:
    struct SwitchLook {
        const char* offPicture;
        const char* onPicture;
        float width;
        /// Left of the label and right of the switch.
        float margin;
        float gap;
    };

    /// Makes an empty panel node of that size, for the content.
    Node* addContainer(Size size);
    void addMailSheet(const MailSheet::Look& look);
    bool isMailOpen() const { return mailSheet_->isOpen(); }
    /// The content is to hold still while the mail sheet is open.
    virtual void setContentEnabled(bool enabled) = 0;
    /// Keeps touches outside `box`, in the container's space, from what has been added so far: clipped things hear
    /// them.
    void shieldOutside(const Rect& box);

    /// Adds the row of the sound's switch, and above it the music's.
    void addSwitches(Pile& pile, const SwitchLook& look, const std::function<Node*(const char* key)>& makeLabel);
    static bool offersReset();

    /// Has a release call `selector`, and a drag that starts on `control` scroll `list` instead.
    static void onTap(KORVO_TouchObject* control, KORVO_ScrollViewLayer* list, Selector selector);
    /// Centres one white line on a button, made smaller if it is wider than `widthShare` of it.
    static KORVO_LabelTTF* addCaption(Node* button, const std::string& text, _csFont font, float size,
                                      float widthShare);

    /// `origin` names the panel to the analytics.
    void rateApp(const std::string& origin);
    /// Hands the link to the host app. Without one, says that there is no connection, as the rating does.
    void openLink(const std::string& url);
    void openInstagramPage();
    void openFacebookPage();
    void openSite();

private:
    void closeMailSoon(MailSheet::Mark mark);

    RefPtr<MailSheet> mailSheet_;
    Selector resetSelector_;
};

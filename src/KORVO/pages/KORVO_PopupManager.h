#pragma once

/// Decides when the player has played enough, and long enough ago, for a promo banner or a request to rate the game.
class KORVO_PopupManager {
public:
    static KORVO_PopupManager* sharedInstance();

    /// Counts one page opened.
    void actionEvent();
    /// Shows one popup at most, on the running page, and only if a page has been opened since the last call.
    void chooseAndShowPopup();

private:
    bool actionPending_ = false;
};

#pragma once

#include "KORVO/widgets/KORVO_SkeletonNode.h"

/// The first scene: the maker's animated logo with its jingle, then the title picture, then the main page.
class KORVO_Splash : public Layer {
public:
    static Scene* scene();
    /// Goes on without the files that do not load.
    static KORVO_Splash* create() { return makeAndInit<KORVO_Splash>(); }
    ~KORVO_Splash() override;

    bool init() override;

    void runSplash();
    void startBackgroundMusic();
    virtual void onEnterForeground(Ref* sender);
    virtual void startGame();

private:
    void showTitlePicture();

    /// Null when it does not load.
    RefPtr<KORVO_SkeletonNode> logo_;
    bool isTitleShown_ = false;
};

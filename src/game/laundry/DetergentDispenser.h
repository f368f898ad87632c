#pragma once

#include <array>

#include "KORVO/Engine.h"
#include "game/common/LoopedSound.h"

/// The washing machine's drawer, with the tray that fills and the stream that fills it. Points are the window's.
class DetergentDispenser {
public:
    /// How a bottle is held near the drawer.
    struct Hold {
        Vec2 position{0, 0};
        float rotation = 0;
        bool pours = false;
    };

    /// The washer has to be in its place.
    void addTo(Node* washer);

    void open();
    /// Nothing when it is closed. Also silences a pour under way.
    void close();

    Vec2 centre() const { return dispenserCentre_; }
    /// A bottle tips as it comes down to the drawer, and never goes below it.
    Hold holdFor(Vec2 finger) const;

    /// Starts the stream from `spout`, or moves it there.
    void pour(Color3 color, Vec2 spout);
    void stopPouring();
    /// Once a frame: the tray fills while the stream runs.
    void update();
    bool isTrayFull() const { return trayFull_; }

private:
    void startStreams(Color3 color);

    RefPtr<Sprite> closed_, open_, tray_;
    std::array<RefPtr<Sprite>, 2> streams_;
    /// The pouring sound, while it plays.
    LoopedSound pourSoundId_{"svuota_shampoo.mp3"};
    Vec2 dispenserCentre_{0, 0};
    float pourRange_ = 0;
    float trayScale_ = 1;
    bool isPouring_ = false;
    bool trayFull_ = false;
};

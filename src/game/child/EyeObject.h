#pragma once

#include "game/child/DressObject.h"

/// The child's eyes: one picture of both whites, two pupils that stay inside them, and an eyelid that covers it all.
/// Eyes without a pupil picture do not glance, and those without an eyelid do not close.
class EyeObject : public DressObject {
public:
    /// Null when the picture of the whites does not load. The eyes start blinking by themselves.
    static EyeObject* create(const std::string& eyeFile, const std::string& pupilFile, int distance,
                             const std::string& lidFile);

    void startBlinking();
    void stopBlinking();
    void closeEyes() { showEyelid(true); }
    void openEyes() { showEyelid(false); }
    /// A short glance towards a point of the window, and back.
    void lookAt(Vec2 worldPoint);

    /// The pupil's picture.
    std::string getPupillaName() const { return pupillaName_; }
    void setPupillaName(std::string file) { pupillaName_ = std::move(file); }
    /// The eyelid's picture.
    std::string getPalpebraName() const { return palpebraName_; }
    void setPalpebraName(std::string file) { palpebraName_ = std::move(file); }
    /// The distance between the pupils' centres.
    int getDistanzaPupille() const { return distanzaPupille_; }
    void setDistanzaPupille(int distance) { distanzaPupille_ = distance; }

private:
    struct Pupil {
        WeakPtr<Sprite> sprite;
        Vec2 rest{0, 0};

        void glance(Vec2 direction, int tag) const;
    };

    void buildPupils();
    Pupil addPupil(Node* clip, float offset);
    void buildEyelid();
    void showEyelid(bool shown);

    Pupil rightPupil_;
    Pupil leftPupil_;
    WeakPtr<Sprite> eyelid_;
    std::string pupillaName_;
    std::string palpebraName_;
    int distanzaPupille_ = 100;
};

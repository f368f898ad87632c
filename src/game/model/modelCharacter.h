#pragma once

#include <string>
#include <vector>

#include "game/model/Etnia.h"
#include "game/model/modelCharacterObject.h"

/// One saved child. Its id is -1 until a collection gives it one.
class modelCharacter : public modelBase {
public:
    modelCharacter(std::string name, int characterTypeId) : name_(std::move(name)), characterTypeId_(characterTypeId) {}

    /// What it wears, in the order of putting on.
    std::vector<engine::RefPtr<modelCharacterObject>> objects;

    /// The name is not kept in the file.
    std::string getCharacterName() const { return name_; }
    void setCharacterName(std::string name) { name_ = std::move(name); }
    int getCharacterTypeId() const { return characterTypeId_; }
    void setCharacterTypeId(int id) { characterTypeId_ = id; }
    bool getIsFemale() const { return isFemale_; }
    void setIsFemale(bool isFemale) { isFemale_ = isFemale; }
    /// As stored, so possibly not a valid one.
    enEtnia getEtnia() const { return etnia_; }
    void setEtnia(enEtnia etnia) { etnia_ = etnia; }

private:
    std::string name_;
    int characterTypeId_;
    bool isFemale_ = false;
    enEtnia etnia_ = FIRST_ETNIA;
};

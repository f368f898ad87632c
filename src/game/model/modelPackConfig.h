#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/model/configCategory.h"

/// The dress-up catalogue, read from "imageData.xml": every picture that a child can be made of.
/// Its records stay where they are until the next `loadCharacter`.
class modelPackConfig {
public:
    /// The one character that the game ships.
    static std::unique_ptr<modelPackConfig> loadPackaged();

    /// Replaces the whole content. A file that does not parse, or holds values that cannot be used, gives what can be
    /// read of it, each such value its default, and one line in the log. Whatever the file holds, or if it cannot be
    /// read at all, each category of the child's body that it lacks, or that has no default object, gets the new game's
    /// piece, so that a child is always whole; a category or a default that the file lacks is a fault too.
    void loadCharacter(int packId, int configurationId, int characterId) {
        loadCharacter(packId, configurationId, characterId, "imageData.xml");
    }
    void loadCharacter(int packId, int configurationId, int characterId, const std::string& file);

    /// Null when there is none.
    configCategory* getCategoryById(int id) const;
    /// Counts from 0 in ascending order of id; null outside the list.
    configCategory* getCategoryByIndex(int index) const;
    /// The garment category that holds the object, the last one if several do; null when none does.
    configCategory* findGarmentCategory(int idObject) const;
    /// Appends them by category, then by id.
    void getDefaultObjects(std::vector<configObject*>& list) const;

    int getCurrentPackageId() const { return packageId_; }
    void setCurrentPackageId(int id) { packageId_ = id; }
    int getCurrentConfigurationId() const { return configurationId_; }
    void setCurrentConfigurationId(int id) { configurationId_ = id; }
    int getCurrentCharacterId() const { return characterId_; }
    void setCurrentCharacterId(int id) { characterId_ = id; }

private:
    std::map<int, std::unique_ptr<configCategory>> categories_;
    int packageId_ = 0;
    int configurationId_ = 0;
    int characterId_ = 0;
};

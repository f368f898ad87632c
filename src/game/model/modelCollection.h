#pragma once

#include <vector>

#include "game/model/modelCharacter.h"

/// A snapshot of the saved children, "collection.xml" in the data folder. Every change rewrites the file in one step;
/// a write that fails is logged (once, until one works) and leaves the old file.
class modelCollection : public modelBase {
public:
    /// Reads the file; on the game's first run it empties the file first.
    modelCollection();

    /// False when the file could not be written.
    bool saveToFile() const;
    /// Appends the file's children. False, changing nothing, when the file is missing or damaged.
    bool loadFromFile();

    /// Appends the child, under the next free id unless it has one. False when the file could not be written.
    bool updateCharacterAndSave(engine::RefPtr<modelCharacter> child);
    void removeAllCharacters();
    /// Makes the child the only one with a single write, so that the file is never without a child. False when the file
    /// could not be written.
    bool replaceAllAndSave(engine::RefPtr<modelCharacter> child);

    std::vector<modelCharacter*> getCharacters() const { return {characters_.begin(), characters_.end()}; }

private:
    int nextId() const;

    std::vector<engine::RefPtr<modelCharacter>> characters_;
};

/*
 * Gives tests of the child a small catalogue, a place on screen for the child, and ways to read
 * back what it wears and where its parts are.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/KeyValueStore.h"
#include "game/common/GameManager.h"
#include "support/EngineTest.h"

/// The engine with the game state of a game that has run before.
class ChildTest : public EngineTest {
protected:
    ChildTest() { store().setBool("UDEF_FIRSTRUN", false); }

    static GameManager& game() { return *GameManager::sharedInstance(); }
    static std::string collectionPath() { return files::writableDirectory() + "collection.xml"; }

    /// A catalogue of these category elements.
    modelPackConfig& catalogueOf(const std::string& categories) {
        const std::string path = files::writableDirectory() + "catalogue.xml";
        // Pack 9 comes first and has a character of the same id, so a loader that ignored the pack
        // asked for would come back with category 99.
        files::write(path,
                     "<configuration id='1'><pack id='9'><character id='1'><category id='99'/></character></pack>"
                     "<pack id='10'><character id='1'>" +
                         categories + "</character></pack></configuration>");
        catalogue_.loadCharacter(10, 1, 1, path);
        return catalogue_;
    }

    /// In the middle of the window, one point to a unit.
    CharacterNode* show(CharacterNode* child) {
        child->setScale(1);
        child->setPosition(384, 512);
        scene()->addChild(child);
        return child;
    }

    // Goes through createModel(), so the ids stand in the model's order, which matters to
    // ElementsAre.
    static std::vector<int> wornIds(const CharacterNode* child) {
        std::vector<int> ids;
        const auto model = child->createModel();
        for (const auto& object : model->objects) ids.push_back(object->idobj);
        return ids;
    }

    // Half the content size is a point in the node's own space; converting it takes in the scale
    // of the node and its parents.
    static Vec2 centreOf(const Node* node) { return node->convertToWorldSpace(node->getContentSize().toVec2() / 2.0f); }
    static bool isShown(const std::string& picture) { return Player::findPicture(picture).has_value(); }

private:
    modelPackConfig catalogue_;
};

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

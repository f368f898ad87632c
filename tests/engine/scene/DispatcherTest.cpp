/*
 * Plays touches and keys through the dispatcher and compares what the listeners heard, written as
 * one string in the order of the calls. Listeners append to heard_ and takeHeard() empties it, so
 * an expectation covers just the events since the last take. The tests cover the order of
 * delivery, nodes that move or vanish during a touch, and input that is cut off.
 */
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr float X = 100, Y = 100;

class DispatcherTest : public EngineTest {
protected:
    Node* addNode(Node* parent, int z = 0) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    /// Claims every touch and notes its name, followed by a sign for each later event.
    TouchListener* listen(const std::string& name, Node* node, int priority = 0) {
        auto* listener = make<TouchListener>();
        // Appends the name and claims the touch in one expression: the text is not empty after a
        // name is added, so the result is true. An empty name could leave the touch unclaimed.
        listener->onBegan = [=, this](const Touch&) { return !(heard_ += name).empty(); };
        listener->onMoved = [=, this](const Touch&) { heard_ += name + "~"; };
        listener->onEnded = [=, this](const Touch&) { heard_ += name + "."; };
        listener->onCancelled = [=, this](const Touch&) { heard_ += name + "!"; };
        dispatcher().addFixed(listener, priority, node);
        return listener;
    }

    std::string takeHeard() { return std::exchange(heard_, ""); }

    std::string heard_;
};

}  // namespace

// The names give the expected order, and the listeners are added nearly in reverse, so order of
// adding cannot pass for it. Priority -1 comes first (1), then priority 0 from front to back (2
// and 3 on the later children, 4 on the page, 5 on the child at z -1 behind it), then priorities 1
// and 5. Being hidden does not silence a node.
TEST_F(DispatcherTest, OffersByPriorityThenFrontToBackUntilSwallowed) {
    Node* page = addNode(scene());
    listen("7", page, 5);
    listen("6", page, 1);
    listen("5", addNode(page, -1));
    TouchListener* ofPage = listen("4", page);
    listen("3", addNode(page));
    Node* hidden = addNode(page);
    hidden->setVisible(false);
    listen("2", hidden);
    listen("1", page, -1);
    auto* all = make<AllTouchListener>();
    all->onBegan = [this](const Touch&) { heard_ += "*"; };
    dispatcher().add(all, hidden);

    player().down({X, Y});
    EXPECT_EQ(takeHeard(), "1234567*");
    player().up();

    // From here 4 keeps the touch, so 5, 6, 7 and the listener for all touches hear nothing of it.
    ofPage->swallows = true;
    takeHeard();
    player().drag({X, Y}, {X + 5, Y}, 0);
    EXPECT_EQ(takeHeard(), "12341~2~3~4~1.2.3.4.");
}

TEST_F(DispatcherTest, ANodeMovedWithoutCleanUpKeepsItsTouch) {
    Node* node = addNode(scene());
    listen("a", node);
    player().down({X, Y});
    node->removeFromParent(Cleanup::No);
    addNode(scene())->addChild(node);
    player().up();
    EXPECT_EQ(takeHeard(), "aa.");

    player().down({X, Y});
    // Removal with the default clean-up drops the listener in mid-touch: neither an end nor a
    // cancellation follows, even though the node is back on stage.
    node->removeFromParent();
    scene()->addChild(node);
    player().up();
    EXPECT_EQ(takeHeard(), "a");
}

TEST_F(DispatcherTest, ACallbackMayRemoveNodesAndListeners) {
    Node* behind = addNode(scene());
    listen("behind", behind);
    listen("fixed", behind, 1);
    Node* front = addNode(scene());
    TouchListener* listener = listen("front", front);
    // Pulls everything away during delivery: its own listener, its own node, and the node that
    // holds both remaining listeners. Draining the pool frees what nothing else holds, yet front
    // must survive until its callback returns, as setTag() shows. The listener added here must
    // wait for the next touch.
    listener->onBegan = [=, this](const Touch&) {
        dispatcher().remove(listener);
        front->removeFromParent();
        behind->removeFromParent();
        drainAutoreleasePool();
        front->setTag(1);
        listen("new", scene());
        return true;
    };
    player().tap({X, Y});
    EXPECT_EQ(takeHeard(), "");
    player().tap({X, Y});
    EXPECT_EQ(takeHeard(), "newnew.");
}

TEST_F(DispatcherTest, NothingStaysPressedWhenInputIsCutOff) {
    listen("a", scene());
    auto* keys = make<KeyListener>();
    keys->onReleased = [this](Key) { heard_ += "key"; };
    dispatcher().add(keys, scene());

    player().down({X, Y});
    // The finger lifts while input is off, so the listener is not told until input is on again,
    // and then it hears a cancellation instead of an end.
    dispatcher().setEnabled(false);
    player().move({X, Y + 5}, 0);
    player().up();
    player().press(Key::Back);
    EXPECT_EQ(takeHeard(), "a");
    dispatcher().setEnabled(true);
    player().press(Key::Back);
    EXPECT_EQ(takeHeard(), "keya!");

    player().down({X, Y}, 0);
    player().down({X, Y}, 1);
    // Going to the background cancels both fingers at once, and lifting one afterwards adds
    // nothing.
    player().runtime().enterBackground();
    player().up(0);
    EXPECT_EQ(takeHeard(), "aaa!a!");
}

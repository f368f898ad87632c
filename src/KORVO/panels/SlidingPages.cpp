/*
 * Shows one scrolling page at a time and slides between pages, with a stack recording the way
 * back. The first addPage puts its page on the stack, and must come before anything that asks for
 * the shown page. push and pop move the leaving and the arriving page together, and refuse while
 * either is still moving.
 */
#include "KORVO/panels/SlidingPages.h"

#include "engine/render/DrawList.h"

SlidingPages* SlidingPages::create(Size size) {
    auto* pages = make<SlidingPages>();
    pages->setContentSize(size);
    return pages;
}

KORVO_ScrollViewLayer* SlidingPages::addPage() {
    auto* page = KORVO_ScrollViewLayer::create({{0, 0}, getContentSize()}, ScrollView::Direction::Vertical);
    page->setStopScrollWhenDifferentDirection(true);
    addChild(page);
    if (stack_.empty()) {
        stack_.push_back(page);
    } else {
        // Waits one width to the right, out of the stack, until it is pushed.
        page->setPositionX(getContentSize().width);
        page->setTouchEnabled(false);
        page->setVisible(false);
    }
    return page;
}

bool SlidingPages::canSlideTo(const KORVO_ScrollViewLayer* page) const {
    return page != shownPage() && !shownPage()->isBeingDragged() && shownPage()->getNumberOfRunningActions() == 0 &&
           page->getNumberOfRunningActions() == 0;
}

void SlidingPages::push(KORVO_ScrollViewLayer* page) {
    if (!canSlideTo(page)) return;
    // Before the stack changes, since shownPage() is then still the leaving page.
    slide(shownPage(), -getContentSize().width);
    stack_.push_back(page);
    slide(page, 0);
}

void SlidingPages::pop() {
    // The size is tested first, as the page below the top is looked up next.
    if (stack_.size() < 2 || !canSlideTo(stack_[stack_.size() - 2])) return;
    slide(shownPage(), getContentSize().width);
    stack_.pop_back();
    slide(shownPage(), 0);
}

void SlidingPages::slide(KORVO_ScrollViewLayer* page, float x) {
    // Position 0 is the shown place. In a box 320 wide, a push moves the old page to -320 and the
    // new one from 320 to 0.
    const bool arriving = x == 0;
    page->setTouchEnabled(arriving);
    page->setVisible(true);
    // A leaving page is hidden only once its move has ended.
    page->runAction(sequence(easeExponentialOut(moveTo(0.5f, {x, 0})), arriving ? nullptr : hide()));
}

void SlidingPages::drawWithChildren(DrawList& list, const Transform& toWorld) {
    // The clip is this node's box in world space, so waiting and sliding pages do not show beside
    // it.
    list.scissored(transformed(Rect({0, 0}, getContentSize()), toWorld),
                   [&] { Node::drawWithChildren(list, toWorld); });
}

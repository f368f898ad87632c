#pragma once

#include "KORVO/widgets/KORVO_ScrollViewLayer.h"

/// A stack of scrolling pages, of which the top one shows. They slide sideways, and are clipped to this node's box.
class SlidingPages : public Node {
public:
    static SlidingPages* create(Size size);

    /// A new, empty page. The first is shown; the others wait to the right.
    KORVO_ScrollViewLayer* addPage();
    KORVO_ScrollViewLayer* shownPage() const { return stack_.back(); }

    /// Not while the shown page is dragged, or while it or that page is sliding.
    bool canSlideTo(const KORVO_ScrollViewLayer* page) const;
    /// These two do nothing when they cannot slide.
    void push(KORVO_ScrollViewLayer* page);
    void pop();

protected:
    void drawWithChildren(DrawList& list, const Transform& toWorld) override;

private:
    static void slide(KORVO_ScrollViewLayer* page, float x);

    std::vector<KORVO_ScrollViewLayer*> stack_;
};

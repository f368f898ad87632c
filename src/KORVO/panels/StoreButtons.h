#pragma once

#include <string>

#include "KORVO/Engine.h"
#include "KORVO/remote/KORVO_Store_Config.h"

class KORVO_KidsControlButton2;
class KORVO_LabelTTF;

/// What the older store's grid and carousel share: the buttons of its entries, and their captions.
namespace storeButtons {

/// A parental-gate button of the entry's picture, which carries a copy of the entry as its user data. In the packaged
/// list the picture is a packaged one; otherwise it is the downloaded one, and when that does not load the list is
/// to be fetched again. Null when there is no picture.
KORVO_KidsControlButton2* make(const StoreItem& item, bool isDefaultList);
/// The entry that a button made by `make` carries.
const StoreItem& itemOf(const Node* button);
bool hasItem(const Node* button);

/// The first `kept` characters and "...", when the text has more than `longest` characters.
std::string shortened(const std::string& text, size_t kept, size_t longest);
/// While the caption is wider than `width`, in its parent's space, its text loses its last four characters and ends
/// in "..." again, until there is nothing left to take.
void fitCaption(KORVO_LabelTTF* caption, float width);

}  // namespace storeButtons

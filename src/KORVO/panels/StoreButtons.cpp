/*
 * Builds the store's picture buttons and shortens their captions. make attaches the entry to the
 * button, and itemOf and hasItem read it back from there. Captions are cut by whole characters,
 * either to a given count or until they fit a width.
 */
#include "KORVO/panels/StoreButtons.h"

#include "KORVO/remote/CachedFiles.h"
#include "KORVO/remote/CachedList.h"
#include "KORVO/widgets/KORVO_KidsControlButton2.h"
#include "engine/render/TextureCache.h"

namespace storeButtons {
namespace {

constexpr char32_t ELLIPSIS[] = U"...";
constexpr size_t TAKEN_AT_ONCE = 4;

}  // namespace

KORVO_KidsControlButton2* make(const StoreItem& item, bool isDefaultList) {
    const std::string picture =
        isDefaultList ? item.getDataImageUrl() : cachedFiles::picturePath(item.getDataImageUrl());
    // An entry whose picture does not load is left out, and no stand-in takes its place.
    const bool loads = !picture.empty() && engine::textures().loadOrNull(picture);
    KORVO_KidsControlButton2* button = loads ? KORVO_KidsControlButton2::create(picture) : nullptr;
    if (!button) {
        // Forgetting the check number lets the server's next list replace this one. A packaged
        // list has no download to repeat.
        if (!isDefaultList) cachedLists::STORE.forgetCheck();
        return nullptr;
    }
    button->setEnableSemplifiedKidsControl(true);
    button->setEffect(enumPressEffect::None);
    button->setUserData(item);
    return button;
}

const StoreItem& itemOf(const Node* button) {
    // Throws std::bad_any_cast when the node carries no entry; hasItem tests for that without
    // throwing.
    return std::any_cast<const StoreItem&>(button->getUserData());
}

bool hasItem(const Node* button) {
    return std::any_cast<StoreItem>(&button->getUserData()) != nullptr;
}

std::string shortened(const std::string& text, size_t kept, size_t longest) {
    const std::u32string characters = decodeUtf8(text);
    // With 5 kept and 8 as the longest, a text of 8 characters stays whole, while "Adventure" with
    // 9 becomes "Adven...".
    if (characters.size() <= longest) return text;
    return encodeUtf8(characters.substr(0, kept) + ELLIPSIS);
}

void fitCaption(KORVO_LabelTTF* caption, float width) {
    std::u32string characters = decodeUtf8(caption->getString());
    const std::u32string_view ellipsis = ELLIPSIS;
    // Each round is one character shorter, and three dots alone are as short as it gets.
    while (caption->getBoundingBox().size.width > width && characters.size() > ellipsis.size()) {
        // After the first round the four taken are the three dots and one letter: "Puzzle World"
        // becomes "Puzzle W...", then "Puzzle ...".
        characters.resize(characters.size() - std::min(characters.size(), TAKEN_AT_ONCE));
        characters += ellipsis;
        caption->setString(encodeUtf8(characters));
    }
}

}  // namespace storeButtons

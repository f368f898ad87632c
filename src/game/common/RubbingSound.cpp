/*
 * Drops requests while pausing_ is set. The pause counts from the start of the recording and runs
 * as an action of the owner, whose callback reaches back into this object.
 */
#include "game/common/RubbingSound.h"

#include "KORVO/widgets/Sound.h"
#include "engine/actions/Actions.h"

RubbingSound::RubbingSound(Node* owner, std::string prefix, int variants, std::string suffix, float pauseSeconds)
    : owner_(owner),
      prefix_(std::move(prefix)),
      suffix_(std::move(suffix)),
      variants_(variants),
      pauseSeconds_(pauseSeconds) {}

void RubbingSound::play() {
    if (std::exchange(pausing_, true)) return;
    playSound(prefix_ + std::to_string(random::integer(1, variants_)) + suffix_);
    owner_->runAction(sequence(delay(pauseSeconds_), call([this] { endEffect(); })));
}

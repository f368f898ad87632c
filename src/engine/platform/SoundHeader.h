#pragma once

#include <string>

namespace engine {

/// What a sound file's header says, as far as the game checks it before a decoder sees it.
struct SoundHeader {
    /// Why no decoder may have the file, to follow its name in the log; empty when one may.
    std::string fault;
    /// What was held to what the decoders can use, the same way; empty when the file was as it should be.
    std::string held;
    /// As long as the sound can last, from what its bytes hold, in seconds; 0 when that cannot be told cheaply.
    double longest = 0;
};

/// A WAVE, MPEG audio or Ogg file. The numbers that the decoders divide, allocate or count by are checked. Where the
/// sound itself is most likely whole, they are held instead: a block size is made what the format says, the sound
/// data is held to the bytes that are there, and an MPEG file is cut after its last whole frame.
SoundHeader checkSoundHeader(std::string& bytes);

}  // namespace engine

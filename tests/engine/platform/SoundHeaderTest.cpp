/*
 * Builds the first page of Ogg streams byte by byte, with a Vorbis, an Opus or an unknown packet
 * inside, and checks the fault that checkSoundHeader gives for it, where an empty fault means a
 * good header.
 */
#include "engine/platform/SoundHeader.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::string littleEndian(uint32_t value, size_t length) {
    std::string bytes;
    // The lowest byte comes first: 312 is 0x138, so two bytes of it are 0x38 and 0x01. A length
    // above 4 would shift by the whole width of the value, which is undefined.
    for (size_t i = 0; i < length; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

/// The first page of an Ogg stream, which holds the stream's first packet alone.
std::string firstPage(const std::string& packet, char flags = 2) {
    // The page has one segment whose length is a single byte, so the packet must stay under 255
    // bytes. Flag 2 marks the start of a stream.
    return "OggS" + std::string(1, '\0') + flags + std::string(20, '\0') + '\1' + static_cast<char>(packet.size()) +
           packet;
}

std::string vorbis(uint8_t channels, uint32_t rate, uint8_t blockSizes) {
    // The block sizes are two powers of two, the short one in the low half: 0xB8 gives 256 and
    // 2048. 0x8B swaps them, and a short block may not be longer than the long one.
    return "\x01vorbis" + littleEndian(0, 4) + static_cast<char>(channels) + littleEndian(rate, 4) +
           std::string(12, '\0') + static_cast<char>(blockSizes) + '\1';
}

std::string opus(uint8_t channels) {
    // The closing zero is the channel mapping family, which allows one or two channels, so three
    // are refused.
    return "OpusHead\x01" + std::string(1, static_cast<char>(channels)) + littleEndian(312, 2) +
           littleEndian(48000, 4) + littleEndian(0, 2) + '\0';
}

}  // namespace

// Ogg is not decoded by any test, for no packaged sound is one: its check is shown on its first page alone.
TEST(SoundHeaderTest, AnOggStreamIsJudgedByItsFirstPage) {
    const struct {
        std::string page;
        const char* fault;
    } cases[] = {
        {firstPage(vorbis(2, 44100, 0xB8)), ""},
        {firstPage(opus(2)), ""},
        {firstPage(vorbis(0, 44100, 0xB8)), "its header gives 0 channels"},
        {firstPage(vorbis(2, 0, 0xB8)), "its header gives 0 samples a second"},
        {firstPage(vorbis(2, 44100, 0x8B)), "its header gives blocks of sizes that do not exist"},
        {firstPage(opus(3)), "its header gives 3 channels"},
        {firstPage(vorbis(2, 44100, 0xB8), 0), "its first page cannot be read"},
        {firstPage(vorbis(2, 44100, 0xB8)).substr(0, 40), "its first page is cut short"},
        {firstPage("\x80theora"), "it is an Ogg stream of a kind that the game does not play"},
    };
    for (const auto& [page, fault] : cases) {
        std::string bytes = page;
        const SoundHeader header = checkSoundHeader(bytes);
        EXPECT_EQ(header.fault, fault);
        EXPECT_EQ(header.held, "");
        // The bytes must come through unchanged, faulty or not.
        EXPECT_EQ(bytes, page);
    }
}

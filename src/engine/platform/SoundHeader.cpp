/*
 * Checks the header of a sound before a decoder sees it, and tells the format by the first bytes.
 * Each format has its own check, which ends in a fault that refuses the file, or in a pass that
 * may carry a note of what was put right. WAVE bytes are rebuilt and MPEG bytes may be cut, both
 * in the caller's string, and both checks work out the longest time that the data can play. Ogg is
 * judged by its first page alone and left as it is.
 */
#include "engine/platform/SoundHeader.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Bytes.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

// These limits hold for WAVE and Vorbis, whose headers can spell any rate. An MPEG header can only
// pick one from a table.
constexpr uint32_t LOWEST_RATE = 8000;
constexpr uint32_t HIGHEST_RATE = 192000;
constexpr uint32_t MOST_CHANNELS = 8;

// Lowest byte first: 44100 is 0xAC44, so four bytes come out as 44 AC 00 00. What does not fit the
// length is dropped.
std::string littleEndianBytes(uint32_t value, size_t length) {
    std::string bytes(length, '\0');
    for (char& byte : bytes) byte = static_cast<char>(std::exchange(value, value >> 8) & 0xFF);
    return bytes;
}

SoundHeader refused(std::string fault) {
    return {.fault = std::move(fault), .held = {}, .longest = 0};
}

void addHeld(std::string& held, const std::string& what) {
    held += (held.empty() ? "" : "; ") + what;
}

// WAVE: chunks of a four-letter name and a length; "fmt " says how the samples in "data" are laid out.

constexpr uint32_t PCM = 1;
constexpr uint32_t FLOAT = 3;
constexpr uint32_t EXTENSIBLE = 0xFFFE;
constexpr std::string_view EXTENSIBLE_TAIL = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";

struct WaveFormat {
    uint32_t encoding, channels, rate, blockSize, bits;
};

/// The encoding is that of an extensible format's sub-format.
std::optional<WaveFormat> readWaveFormat(std::string_view chunk) {
    // The fields read below end at byte 16. The bytes a second at offset 8 are skipped, as
    // plainWave works them out anew.
    if (chunk.size() < 16) return std::nullopt;
    WaveFormat format{littleEndian(chunk, 0, 2), littleEndian(chunk, 2, 2), littleEndian(chunk, 4, 4),
                      littleEndian(chunk, 12, 2), littleEndian(chunk, 14, 2)};
    if (format.encoding == EXTENSIBLE) {
        if (chunk.size() < 40 || littleEndian(chunk, 16, 2) < 22 || chunk.substr(26, 14) != EXTENSIBLE_TAIL)
            return std::nullopt;
        format.encoding = littleEndian(chunk, 24, 2);
    }
    return format;
}

// Later arithmetic rests on these checks: with at least one channel, 8 bits and a rate above zero,
// neither the block size nor the rate can be a zero divisor.
std::string faultOf(const WaveFormat& wave) {
    if (wave.encoding != PCM && wave.encoding != FLOAT) return "it is encoded in a way that the game does not play";
    if (wave.channels == 0 || wave.channels > MOST_CHANNELS)
        return format("its header gives %u channels", wave.channels);
    if (wave.rate < LOWEST_RATE || wave.rate > HIGHEST_RATE)
        return format("its header gives %u samples a second", wave.rate);
    // PCM may have 8, 16, 24 or 32 bits, floating point only 32.
    const bool isPlayable =
        wave.encoding == PCM ? wave.bits % 8 == 0 && wave.bits >= 8 && wave.bits <= 32 : wave.bits == 32;
    if (!isPlayable) return format("its header gives %u bits a sample", wave.bits);
    return {};
}

/// Only the format and the sound go on, in a file of their own: what else a file holds the game has no use for, and
/// each decoder reads it differently.
std::string plainWave(const WaveFormat& wave, std::string_view sound) {
    const std::string chunk = littleEndianBytes(wave.encoding, 2) + littleEndianBytes(wave.channels, 2) +
                              littleEndianBytes(wave.rate, 4) + littleEndianBytes(wave.rate * wave.blockSize, 4) +
                              littleEndianBytes(wave.blockSize, 2) + littleEndianBytes(wave.bits, 2);
    // The first length counts all that follows it: "WAVE", then two chunk headers of 8 bytes, the
    // 16 bytes of format and the sound. For 1000 bytes of sound that is 1036, in a file of 1044.
    return "RIFF" + littleEndianBytes(4 + 8 + chunk.size() + 8 + sound.size(), 4) + "WAVE" + "fmt " +
           littleEndianBytes(chunk.size(), 4) + chunk + "data" + littleEndianBytes(sound.size(), 4) +
           std::string(sound);
}

SoundHeader checkWaveSound(std::string& bytes, const std::string& formatChunk, uint64_t start, uint64_t length) {
    const std::optional<WaveFormat> read = readWaveFormat(formatChunk);
    if (!read) return refused("its format chunk is too short to read");
    WaveFormat wave = *read;
    if (std::string fault = faultOf(wave); !fault.empty()) return refused(fault);

    SoundHeader header;
    // The size of one sample for every channel: 16-bit stereo gives 2 * 16 / 8 = 4 bytes.
    const uint32_t blockSize = wave.channels * wave.bits / 8;
    if (wave.blockSize != blockSize) {
        addHeld(header.held, format("its block size of %u is taken as %u", wave.blockSize, blockSize));
        wave.blockSize = blockSize;
    }
    // start lies within the file, as checkWave has seen the whole chunk header, so the subtraction
    // cannot wrap.
    if (length > bytes.size() - start) {
        addHeld(header.held, "its sound is cut short, and plays as far as it goes");
        length = bytes.size() - start;
    }
    // Drops a block that is not whole: 1003 bytes in blocks of 4 become 1000.
    length -= length % blockSize;
    if (length == 0) return refused("it holds no sound");
    // Blocks divided by rate: 176400 bytes in blocks of 4 at 44100 a second are 1 s.
    header.longest = static_cast<double>(length) / blockSize / wave.rate;
    // The view points into bytes, which is fine because plainWave finishes its new string before
    // the assignment replaces the old one.
    bytes = plainWave(wave, std::string_view(bytes).substr(start, length));
    return header;
}

SoundHeader checkWave(std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(8, 4, "WAVE") != 0) return refused("it is not a WAVE sound");
    std::optional<std::string_view> formatChunk;
    // Positions have 64 bits, so adding a chunk length of up to 4 GB cannot wrap. Each round moves
    // on by at least 8 bytes, so the loop ends.
    for (uint64_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view name(bytes.data() + at, 4);
        const uint64_t start = at + 8, length = littleEndian(bytes, at + 4, 4);
        if (name == "data") {
            if (!formatChunk) return refused("it has no format chunk");
            // The first "data" chunk settles the matter, so the format has to come before it, and
            // nothing after it is looked at.
            return checkWaveSound(bytes, std::string(*formatChunk), start, length);
        }
        if (name == "fmt ") {
            if (formatChunk) return refused("it has two format chunks");
            // A length that runs past the end gives a shorter view, which readWaveFormat then
            // measures.
            formatChunk = std::string_view(bytes).substr(start, length);
        }
        // Chunks start at even offsets: one at 12 with a length of 17 is followed by a padding
        // byte, and the next starts at 38.
        at = start + length + length % 2;
    }
    return refused(formatChunk ? "it has no sound data" : "it has no format chunk");
}

// MPEG audio: frames, each of a four-byte header from which its length follows, after an optional ID3 tag.

struct MpegFrame {
    uint32_t kind;  // the version, layer, sample rate and whether it is mono, which every frame of a file shares
    uint32_t rate;
    size_t length;
    uint32_t samples;
};

/// Kilobits a second, by whether it is MPEG-2 or 2.5, the layer and the index of its header.
constexpr uint16_t BITRATES[2][3][14] = {
    {{32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
     {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
     {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
    {{32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
     {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
     {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}},
};
constexpr uint32_t MPEG1_RATES[3] = {44100, 48000, 32000};

/// Nothing for a header with a value that is reserved or has no fixed length.
std::optional<MpegFrame> mpegFrameAt(std::string_view bytes, size_t at) {
    // at must not lie beyond the end, or the subtraction would wrap; checkMpeg sees to that.
    if (bytes.size() - at < 4) return std::nullopt;
    const uint32_t header = bigEndian(bytes, at, 4);
    // The header FF FB 90 00 gives version 3, layer bits 1, bitrate index 9 and rate index 0:
    // MPEG-1 layer III at 128 kilobits and 44100 samples a second.
    const uint32_t version = header >> 19 & 3, layerBits = header >> 17 & 3, bitrate = header >> 12 & 15,
                   rateIndex = header >> 10 & 3, padding = header >> 9 & 1, isMono = (header >> 6 & 3) == 3;
    constexpr uint32_t RESERVED_VERSION = 1, MPEG1 = 3, MPEG2 = 2, RESERVED_EMPHASIS = 2;
    if (header >> 21 != 0x7FF || version == RESERVED_VERSION || layerBits == 0 || bitrate == 0 || bitrate == 15 ||
        rateIndex == 3 || (header & 3) == RESERVED_EMPHASIS)
        return std::nullopt;
    const uint32_t layer = 4 - layerBits;
    const bool isMpeg1 = version == MPEG1;
    // MPEG-2 halves the MPEG-1 rate and MPEG-2.5 quarters it: 44100 becomes 22050 or 11025.
    const uint32_t rate = MPEG1_RATES[rateIndex] >> (isMpeg1 ? 0 : version == MPEG2 ? 1 : 2);
    // The indices 0 and 15 were turned away above, so bitrate - 1 stays within the 14 columns.
    const uint32_t kilobits = BITRATES[!isMpeg1][layer - 1][bitrate - 1];
    // Each value gets bits of its own, so one comparison covers them all. Bitrate and padding are
    // left out, since they may change from frame to frame.
    MpegFrame frame{version << 8 | layerBits << 4 | rateIndex << 2 | isMono, rate, 0, 0};
    if (layer == 1) {
        frame.length = (12000 * kilobits / rate + padding) * 4;
        frame.samples = 384;
    } else {
        const bool isHalf = layer == 3 && !isMpeg1;
        // At 128 kilobits and 44100 samples a second, 144000 * 128 / 44100 is rounded down to 417
        // bytes, or 418 with padding.
        frame.length = (isHalf ? 72000 : 144000) * kilobits / rate + padding;
        frame.samples = isHalf ? 576 : 1152;
    }
    return frame;
}

SoundHeader checkMpeg(std::string& bytes) {
    size_t at = 0;
    if (bytes.starts_with("ID3")) {
        constexpr size_t TAG_HEADER = 10;
        constexpr uint8_t HAS_FOOTER = 0x10;
        if (bytes.size() < TAG_HEADER) return refused("its tag is cut short");
        uint32_t size = 0;
        for (size_t i = 6; i < TAG_HEADER; ++i) {
            if (uint8_t(bytes[i]) & 0x80) return refused("its tag gives a size that cannot be read");
            // Each byte carries seven bits of the size: 00 00 02 01 is 2 * 128 + 1 = 257, so the
            // sound begins at 267, or at 277 if the tag has a footer.
            size = size << 7 | uint8_t(bytes[i]);
        }
        at = TAG_HEADER + size + (uint8_t(bytes[5]) & HAS_FOOTER ? TAG_HEADER : 0);
        if (at >= bytes.size()) return refused("it holds no sound");
    }
    // The sound has to start right where the tag ends; no later frame is searched for.
    const std::optional<MpegFrame> first = mpegFrameAt(bytes, at);
    if (!first) return refused("it does not begin with a frame of sound");
    uint64_t samples = 0;
    // Goes from frame to frame by their lengths until something else follows. at is left just
    // behind the last whole frame of the first one's kind.
    for (std::optional<MpegFrame> frame = first; frame && frame->kind == first->kind; frame = mpegFrameAt(bytes, at)) {
        if (frame->length > bytes.size() - at) break;
        at += frame->length;
        samples += frame->samples;
    }
    // The first frame was valid, so none counted means that it is itself cut short.
    if (samples == 0) return refused("it holds no whole frame");

    SoundHeader header;
    header.longest = static_cast<double>(samples) / first->rate;
    constexpr size_t OLD_TAG = 128;
    // Exactly 128 bytes that begin with "TAG" are an ID3v1 tag and may stay. Anything else after
    // the last whole frame is cut off, so decoders get whole frames alone.
    const bool endsWithOldTag = bytes.size() - at == OLD_TAG && bytes.compare(at, 3, "TAG") == 0;
    if (at < bytes.size() && !endsWithOldTag) {
        header.held = format("it is cut after its last whole frame, %zu bytes from its end", bytes.size() - at);
        bytes.resize(at);
    }
    return header;
}

// Ogg: pages, each of a header and the lengths of its segments. The first page holds only the stream's first packet,
// which says what it is.

SoundHeader checkVorbis(std::string_view packet) {
    if (packet.size() < 30 || littleEndian(packet, 7, 4) != 0 || !(packet[29] & 1))
        return refused("its Vorbis header cannot be read");
    const uint32_t channels = uint8_t(packet[11]), rate = littleEndian(packet, 12, 4);
    // Both block sizes are powers of two in half a byte each: 0xB8 stands for 2^8 = 256 and 2^11 =
    // 2048. Sizes from 64 to 8192 exist, and the small one may not be the larger.
    const uint32_t smallBlock = packet[28] & 0xF, largeBlock = uint8_t(packet[28]) >> 4;
    if (channels == 0 || channels > MOST_CHANNELS) return refused(format("its header gives %u channels", channels));
    if (rate < LOWEST_RATE || rate > HIGHEST_RATE) return refused(format("its header gives %u samples a second", rate));
    if (smallBlock < 6 || smallBlock > largeBlock || largeBlock > 13)
        return refused("its header gives blocks of sizes that do not exist");
    return {};
}

SoundHeader checkOpus(std::string_view packet) {
    if (packet.size() < 19 || uint8_t(packet[8]) >> 4 != 0) return refused("its Opus header cannot be read");
    const uint32_t channels = uint8_t(packet[9]), family = uint8_t(packet[18]);
    // Family 0 has no table of channels and means mono or stereo.
    if (channels == 0 || channels > (family == 0 ? 2 : MOST_CHANNELS))
        return refused(format("its header gives %u channels", channels));
    if (family == 0) return {};
    // A packet too short for these two bytes reads as no streams, which the next check refuses.
    const uint32_t streams = packet.size() > 20 ? uint8_t(packet[19]) : 0,
                   coupled = packet.size() > 20 ? uint8_t(packet[20]) : 0;
    if (family != 1 || packet.size() < 21 + channels || streams == 0 || coupled > streams)
        return refused("its header gives a layout of channels that the game does not play");
    // A coupled stream decodes to two channels and the others to one, so 4 streams with 2 coupled
    // give the indices 0 to 5. 255 marks a silent channel.
    for (size_t i = 21; i < 21 + channels; ++i) {
        if (uint8_t(packet[i]) >= streams + coupled && uint8_t(packet[i]) != 255)
            return refused("its header gives a layout of channels that the game does not play");
    }
    return {};
}

SoundHeader checkOgg(const std::string& bytes) {
    constexpr size_t PAGE_HEADER = 27;
    constexpr uint8_t CONTINUED = 1, FIRST = 2;
    // The page must be flagged as the first of its stream and must not continue an earlier packet.
    if (bytes.size() < PAGE_HEADER || bytes[4] != 0 || (bytes[5] & (CONTINUED | FIRST)) != FIRST)
        return refused("its first page cannot be read");
    const size_t segments = uint8_t(bytes[26]);
    if (bytes.size() < PAGE_HEADER + segments) return refused("its first page is cut short");
    size_t packet = 0, segment = 0;
    // A segment of 255 bytes says that the packet goes on, and a shorter one ends it: 600 bytes
    // are stored as 255, 255, 90. If all are 255, the packet runs into the next page.
    for (; segment < segments && uint8_t(bytes[PAGE_HEADER + segment]) == 255; ++segment) packet += 255;
    if (segment == segments) return refused("its first page holds no whole packet");
    packet += uint8_t(bytes[PAGE_HEADER + segment]);
    const size_t start = PAGE_HEADER + segments;
    if (bytes.size() - start < packet) return refused("its first page is cut short");
    const std::string_view first = std::string_view(bytes).substr(start, packet);
    if (first.starts_with("\x01vorbis")) return checkVorbis(first);
    if (first.starts_with("OpusHead")) return checkOpus(first);
    return refused("it is an Ogg stream of a kind that the game does not play");
}

// Looks just for a tag or the eleven set bits that open a frame; checkMpeg examines the rest.
bool beginsAsMpeg(std::string_view bytes) {
    return bytes.starts_with("ID3") ||
           (bytes.size() >= 2 && uint8_t(bytes[0]) == 0xFF && (uint8_t(bytes[1]) & 0xE0) == 0xE0);
}

}  // namespace

// The string is changed in place, so after a pass it is this one, not the original file, that fits
// the returned header.
SoundHeader checkSoundHeader(std::string& bytes) {
    if (bytes.starts_with("RIFF")) return checkWave(bytes);
    if (bytes.starts_with("OggS")) return checkOgg(bytes);
    if (beginsAsMpeg(bytes)) return checkMpeg(bytes);
    return refused("it is not a sound");
}

}  // namespace engine

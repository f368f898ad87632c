#pragma once

#include <string>

/// Keeps a key from showing as plain text in the program file. It stops a casual look, not a determined reader.
class KORVO_Crypto {
public:
    /// Its own inverse.
    static std::string encryptDecrypt(std::string text) {
        for (size_t i = 0; i < text.size(); ++i) text[i] = scramble(text[i], i);
        return text;
    }

    /// A literal that the compiler has put through `encryptDecrypt`.
    template <size_t SIZE>
    class Scrambled {
    public:
        consteval explicit Scrambled(const char (&literal)[SIZE]) {
            for (size_t i = 0; i < SIZE; ++i) bytes_[i] = scramble(literal[i], i);
        }
        std::string text() const { return std::string(bytes_, SIZE - 1); }

    private:
        char bytes_[SIZE]{};
    };

private:
    static constexpr char scramble(char byte, size_t position) {
        return static_cast<char>(byte ^ (167 + 29 * position));
    }
};

#pragma once

#include <string_view>

/// Everything that reads data from outside the game, each behind one function of bytes: the same code that the fuzz
/// targets drive and that the tests run over the inputs which once broke a reader.
///
/// A reader must take any bytes without crashing, leaking or hanging. Where it also writes what it read, it checks that
/// the file written reads back the same, and aborts when it does not.
namespace readers {

struct Reader {
    const char* name;
    void (*read)(std::string_view bytes);
};

/// Needs a writable directory and, for the list of banners, a window size.
const Reader* find(std::string_view name);

/// All of them, for the tests. Ends with an empty name.
extern const Reader ALL[];

}  // namespace readers

#pragma once

namespace engine {

enum class Key { Back, Enter, Backspace };

}  // namespace engine

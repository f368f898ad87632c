#pragma once

#include <pugixml.hpp>
#include <string>

#include "engine/platform/Files.h"

/// False, with an empty document, when the file is missing or does not parse to its end.
inline bool loadXmlFile(pugi::xml_document& document, const std::string& file) {
    const auto text = engine::files::read(file);
    if (text && document.load_buffer(text->data(), text->size())) return true;
    document.reset();
    return false;
}

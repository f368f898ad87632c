#pragma once

#include <string>

/// One thing that the child can wear or be made of, as the catalogue describes it.
struct configObject {
    int id = -1;
    int idCategory = 0;
    int order = -1;  ///< Place in the wardrobe; none when 0 or less.
    bool isDefault = false;
    int idowner = -1;   ///< The object that this one depends on; none when below 1.
    std::string file1;  ///< Front picture.
    std::string file2;  ///< Back picture, if any.
    std::string file3;  ///< Eyes only: the pupil.
    std::string file4;  ///< Eyes only: the eyelid.
    int level1 = 1;     ///< Depth of the front picture inside the child.
    int level2 = 1;     ///< Depth of the back picture.
    int radius = 100;   ///< A garment dragged closer than this to its place is put on.
    float offsetx = 0;  ///< From the category's position, in half units of the child's box.
    float offsety = 0;
    float distCentro = 0;  ///< Eyes only: the distance between the pupils.
};

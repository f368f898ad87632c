#pragma once

#include <glm/mat2x2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <variant>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

/// A GLSL ES program. Its vertex stage may read `vec3 a_position` (x, y and w in points, at location 0),
/// `vec2 a_uv`, `vec4 a_color` and `mat4 u_projection`, which takes `vec4(a_position.xy, 0.0, a_position.z)` to
/// the target. The texture is on unit 0, where every sampler starts.
class Shader : public Ref {
public:
    using Value = std::variant<float, Vec2, glm::vec4, glm::mat2>;
    enum Attribute : unsigned { POSITION, UV, COLOR };

    /// Autoreleased; null, with the compiler's complaint in the log, when the sources do not build.
    static Shader* create(const char* vertexSource, const char* fragmentSource);
    ~Shader() override;

    void use(const float* projection) const;
    /// Only while in use.
    void set(const std::string& uniform, const Value& value) const;

private:
    bool attach(unsigned stage, const char* source);

    unsigned program_ = 0;
    int projection_ = -1;
};

}  // namespace engine

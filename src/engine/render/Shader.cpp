/*
 * Builds a GL program from two sources and hands values to its uniforms. `create` compiles and
 * attaches both stages, ties the vertex inputs to fixed locations, links, and then looks up the
 * projection. Drawing calls `use` first and `set` after it, because GL writes a uniform into the
 * program in use.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// True when the step succeeded; logs what GL has to say otherwise.
bool check(GLuint object, GLenum step, decltype(glGetShaderiv) getStatus, decltype(glGetShaderInfoLog) getLog) {
    GLint succeeded = GL_FALSE;
    getStatus(object, step, &succeeded);
    if (succeeded) return true;
    char complaint[512] = "";
    getLog(object, sizeof complaint, nullptr, complaint);
    log::error("shader", complaint);
    return false;
}

}  // namespace

Shader* Shader::create(const char* vertexSource, const char* fragmentSource) {
    auto* shader = make<Shader>();
    const GLuint program = shader->program_ = glCreateProgram();
    if (!shader->attach(GL_VERTEX_SHADER, vertexSource) || !shader->attach(GL_FRAGMENT_SHADER, fragmentSource)) {
        return nullptr;
    }
    // Locations count from the next link on, so they are bound before it; bound later, GL would go
    // on with numbers of its own choice.
    glBindAttribLocation(program, POSITION, "a_position");
    glBindAttribLocation(program, UV, "a_uv");
    glBindAttribLocation(program, COLOR, "a_color");
    glLinkProgram(program);
    if (!check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog)) return nullptr;
    shader->projection_ = glGetUniformLocation(program, "u_projection");
    return shader;
}

Shader::~Shader() {
    glDeleteProgram(program_);
}

bool Shader::attach(unsigned stage, const char* source) {
    const GLuint part = glCreateShader(stage);
    glShaderSource(part, 1, &source, nullptr);
    glCompileShader(part);
    const bool compiled = check(part, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    // Attached even when it did not compile: GL then puts off the deletion below until the program
    // goes, so the destructor's one call frees the stages too.
    glAttachShader(program_, part);
    glDeleteShader(part);
    return compiled;
}

void Shader::use(const float* projection) const {
    glUseProgram(program_);
    glUniformMatrix4fv(projection_, 1, GL_FALSE, projection);
}

void Shader::set(const std::string& uniform, const Value& value) const {
    // A name that the linked program does not use gives -1, and GL ignores a write there.
    const GLint location = glGetUniformLocation(program_, uniform.c_str());
    if (const auto* number = std::get_if<float>(&value)) glUniform1f(location, *number);
    if (const auto* pair = std::get_if<Vec2>(&value)) glUniform2fv(location, 1, &pair->x);
    if (const auto* four = std::get_if<glm::vec4>(&value)) glUniform4fv(location, 1, &four->x);
    if (const auto* matrix = std::get_if<glm::mat2>(&value)) glUniformMatrix2fv(location, 1, GL_FALSE, &(*matrix)[0].x);
}

}  // namespace engine

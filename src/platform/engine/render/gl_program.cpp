/*
 * Compiles a vertex and a fragment shader, links them into one program and owns its name until
 * destruction. Attach runs once per stage, and both must succeed before the link. A failure at
 * either step throws with the driver's log.
 */
#include "platform/engine/render/gl_program.h"

#include <array>
#include <string>

#include <GLES3/gl3.h>

#include "platform/runtime/error.h"

namespace Engine {
namespace {

using Message = std::array<char, 512>;

void Attach(GLuint program, GLenum stage, std::string_view source) {
    // The version directive has to open the text, so it is put in front here.
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    GLint compiled = GL_FALSE;
    Message message{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    // An attached shader is only marked for deletion; it goes when the program does. The log has
    // to be read before this.
    glDeleteShader(shader);
    if (!compiled) throw Error(std::string("A shader does not compile: ") + message.data());
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) : name_(glCreateProgram()) {
    Attach(name_, GL_VERTEX_SHADER, vertexSource);
    Attach(name_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_);

    GLint linked = GL_FALSE;
    Message message{};
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(name_, message.size(), nullptr, message.data());
    if (!linked) throw Error(std::string("Shaders do not link: ") + message.data());
}

GlProgram::~GlProgram() {
    glDeleteProgram(name_);
}

void GlProgram::Use() const {
    glUseProgram(name_);
}

int GlProgram::Uniform(const char* name) const {
    // Gives -1 for a name that is not an active uniform, which glUniform calls ignore.
    return glGetUniformLocation(name_, name);
}

}  // namespace Engine

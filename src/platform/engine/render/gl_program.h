#pragma once

#include <string_view>

namespace Engine {

/// A linked pair of GLSL ES 3.00 shaders. It must not outlive its context.
class GlProgram {
public:
    /// The sources come without their version line. Throws with the driver's message when they do not compile.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    GlProgram(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const;
    int Uniform(const char* name) const;

private:
    unsigned name_;
};

}  // namespace Engine

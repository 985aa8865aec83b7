/*
 * Compiles a vertex and a fragment source into a linked program, and builds it again when the GL
 * context has been replaced. The object keeps both sources for that purpose: id() compares the
 * stored generation with the current context's and calls build() on a mismatch, so a name or
 * uniform location should be fetched through the getters rather than kept by the caller. The
 * remaining functions return GLSL texts that differ in how much work they do per fragment.
 */
#include "platform/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include "platform/core/Error.h"
#include "platform/render/DriverAllocations.h"
#include "platform/render/GlContext.h"

namespace platform::render {

namespace {

// Returns a shader the caller must delete. On failure the shader is freed here before the throw,
// and the log is cut to 1023 characters.
GLuint compile(GLenum kind, const std::string& source) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw Error(std::string("shader compilation failed: ") + log);
    }
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {
    build();
}

ShaderProgram::~ShaderProgram() {
    // A name from an earlier context died with that context, and the same number may now belong to
    // another program, so it is deleted only while its own context is current.
    if (id_ != 0 && generation_ == GlContext::generation()) {
        glDeleteProgram(id_);
    }
}

void ShaderProgram::build() {
    [[maybe_unused]] DriverAllocations quietDriver;
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource_);
    GLuint fs = 0;
    try {
        // The second compile can throw while the vertex shader is already held by nothing but this
        // local.
        fs = compile(GL_FRAGMENT_SHADER, fragmentSource_);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute slots take effect at link time, so they must be bound before glLinkProgram. They
    // serve sources that give no layout qualifier of their own.
    glBindAttribLocation(program, 0, "aPos");
    glBindAttribLocation(program, 1, "aUV");
    glBindAttribLocation(program, 2, "aColor");
    glBindAttribLocation(program, 3, "aMode");
    glBindAttribLocation(program, 4, "aOffset");
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them together with the program, whether or
    // not the link succeeded.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw Error(std::string("shader link failed: ") + log);
    }
    // Reached only after a successful link: when a rebuild throws, the old generation stays and
    // the next id() tries again.
    id_ = program;
    generation_ = GlContext::generation();
    proj_ = glGetUniformLocation(program, "uProj");
    alphaTest_ = glGetUniformLocation(program, "uAlphaTest");
    tex_ = glGetUniformLocation(program, "uTex");
    glUseProgram(program);
    // The location is -1 when the program has no active uTex. Setting a uniform needs the program
    // in use, so build(), and through it id(), can change the current program.
    if (tex_ >= 0) {
        glUniform1i(tex_, 0);
    }
}

unsigned ShaderProgram::id() {
    if (generation_ != GlContext::generation()) {
        build();
    }
    return id_;
}

const char* ShaderProgram::defaultVertexSource() {
    // Adding 0.5 before the cast rounds the mode, so an interpolated 4.9999 still becomes 5. With
    // uProj.x = 2/800 and uProj.z = -1, pixel 400 lands at clip x 0.
    return R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
layout(location = 4) in vec4 aOffset;
uniform vec4 uProj;
out vec2 vUV;
out vec4 vColor;
flat out int vMode;
flat out vec4 vOffset;
void main() {
    vUV = aUV;
    vColor = aColor;
    vMode = int(aMode + 0.5);
    vOffset = aOffset;
    gl_Position = vec4(aPos * uProj.xy + uProj.zw, 0.0, 1.0);
}
)";
}

const char* ShaderProgram::defaultFragmentSource() {
    // Mode 5 is 4 + 1: the low two bits pick the texture, the 4 picks the transform. A
    // premultiplied texel of red 0.25, alpha 0.5 is straight red 0.5; with multipliers of 1 and a
    // red offset of 0.25 it becomes 0.75, written as 0.375 after premultiplying again.
    return R"(#version 300 es
precision mediump float;
uniform sampler2D uTex;
uniform float uAlphaTest;
in vec2 vUV;
in vec4 vColor;
flat in int vMode;
flat in vec4 vOffset;
out vec4 fragColor;
void main() {
    int base = vMode & 3;
    vec4 t;
    if (base == 0) {
        t = vec4(1.0);
    } else if (base == 1) {
        t = texture(uTex, vUV);
    } else {
        t = texture(uTex, vec2(clamp(length(vUV), 0.0, 1.0), 0.5));
    }
    vec4 c;
    if (vMode < 4) {
        c = t * vColor;
    } else {
        // Offsets act on the straight colour: a transparent texel stays colourless, and only an
        // alpha offset can make it show.
        vec3 rgb = t.a > 0.0 ? t.rgb / t.a : vec3(0.0);
        float a = clamp(t.a * vColor.a + vOffset.a, 0.0, 1.0);
        c = vec4(clamp(rgb * vColor.rgb + vOffset.rgb, 0.0, 1.0) * a, a);
    }
    if (c.a < uAlphaTest) {
        discard;
    }
    fragColor = c;
}
)";
}

const char* ShaderProgram::texturedFragmentSource() {
    return R"(#version 300 es
precision mediump float;
uniform sampler2D uTex;
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTex, vUV) * vColor;
}
)";
}

const char* ShaderProgram::untintedFragmentSource() {
    return R"(#version 300 es
precision mediump float;
uniform sampler2D uTex;
in vec2 vUV;
out vec4 fragColor;
void main() {
    fragColor = texture(uTex, vUV);
}
)";
}

const char* ShaderProgram::colorOrTexturedFragmentSource() {
    // The texel is fetched for every fragment: a fetch under a per-vertex branch has no defined
    // derivatives, and a software rasteriser runs both sides anyway.
    return R"(#version 300 es
precision mediump float;
uniform sampler2D uTex;
in vec2 vUV;
in vec4 vColor;
flat in int vMode;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTex, vUV);
    fragColor = (vMode == 0 ? vec4(1.0) : t) * vColor;
}
)";
}

const char* ShaderProgram::colorFragmentSource() {
    return R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";
}

} // namespace platform::render

#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// A shader program as far as the game can tell: its sources, whether it compiled and linked,
// and the uniforms its sources declare. Nothing reaches a GPU. A source that is empty (or only
// blanks) does not compile, which is how a broken shader file shows up.
class GLProgram : public Ref {
public:
    // The engine's standard vertex shader for position, texture coordinates and colour that takes
    // positions already transformed (no model-view-projection step).
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    static const char* const SHADER_NAME_POSITION_TEXTURE_COLOR;
    static const char* const ccPositionTextureColor_noMVP_vert;
    static const char* const ccPositionTextureColor_vert;
    static const char* const ccPositionTextureColor_frag;

    // Null (and one log line) when a source does not compile; then links the program.
    static GLProgram* createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
    // A fragment shader read from a file through the file utilities.
    static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
    // The standard programs by name (SHADER_NAME_*), shared; null for an unknown name.
    static GLProgram* getStandardProgram(const std::string& name);

    // Compiles both sources; false when either fails (the program then keeps no sources).
    bool initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
    bool link();
    // Sets the built-in uniforms again after a link; counted for tests.
    void updateUniforms();
    // Forgets the compiled program, as after a lost context; sources are dropped too.
    void reset();

    bool isCompiled() const { return _compiled; }
    bool isLinked() const { return _linked; }
    const std::string& getVertexSource() const { return _vertexSource; }
    const std::string& getFragmentSource() const { return _fragmentSource; }
    // -1 for a name the sources do not declare as a uniform.
    int getUniformLocation(const std::string& name) const;
    const std::vector<std::string>& getUniformNames() const { return _uniforms; }
    int getLinkCount() const { return _linkCount; }
    int getUpdateUniformsCount() const { return _updateUniformsCount; }

protected:
    GLProgram() = default;

private:
    void collectUniforms(const std::string& source);

    std::string _vertexSource;
    std::string _fragmentSource;
    std::vector<std::string> _uniforms;
    bool _compiled = false;
    bool _linked = false;
    int _linkCount = 0;
    int _updateUniformsCount = 0;
};

} // namespace engine

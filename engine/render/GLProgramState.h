#pragma once

#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A program with the values of its uniforms. Uniforms are set by name and recorded as set, so
// tests and the desktop host can read them back; setting a name the program does not declare
// is kept too (a real driver would ignore it) but isUniformDeclared tells.
class GLProgramState : public Ref {
public:
    struct UniformValue {
        enum class Type { FLOAT, INT, VEC2, VEC3, VEC4, TEXTURE };
        Type type = Type::FLOAT;
        float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        int intValue = 0;
        RefPtr<Texture2D> texture;
    };

    static GLProgramState* create(GLProgram* program);
    // One state per program, shared, as the classic engines hand out.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);

    GLProgram* getGLProgram() const { return _program.get(); }
    void setGLProgram(GLProgram* program) { _program = program; }

    void setUniformFloat(const std::string& name, float value);
    void setUniformInt(const std::string& name, int value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, const Vec3& value);
    void setUniformVec4(const std::string& name, float x, float y, float z, float w);
    void setUniformTexture(const std::string& name, Texture2D* texture);

    // Null when the name was never set.
    const UniformValue* getUniform(const std::string& name) const;
    const std::map<std::string, UniformValue>& getUniforms() const { return _uniforms; }
    bool isUniformDeclared(const std::string& name) const;

private:
    GLProgramState() = default;
    UniformValue& slot(const std::string& name, UniformValue::Type type);

    RefPtr<GLProgram> _program;
    std::map<std::string, UniformValue> _uniforms;
};

} // namespace engine

/*
 * Pairs a program with uniform values that are stored by name and never checked against the
 * program's declarations. The setters go through one helper that creates or retypes the entry, and
 * readers get the stored value back. Shared states live in a static map keyed by program address.
 */
#include "engine/render/GLProgramState.h"

#include <unordered_map>

#include "engine/render/GLProgram.h"
#include "engine/render/Texture2D.h"

namespace engine {

GLProgramState* GLProgramState::create(GLProgram* program)
{
    if (program == nullptr) {
        return nullptr;
    }
    auto* state = new GLProgramState();
    state->_program = program;
    state->autorelease();
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program)
{
    if (program == nullptr) {
        return nullptr;
    }
    static std::unordered_map<const GLProgram*, RefPtr<GLProgramState>> shared;
    auto found = shared.find(program);
    // A program freed and another allocated at its address must not inherit its state.
    if (found != shared.end() && found->second->getGLProgram() == program) {
        return found->second.get();
    }
    GLProgramState* state = create(program);
    // Also replaces an entry whose state was since given another program. The map's references are
    // never dropped here, so a shared state and the program it holds stay alive.
    shared[program] = state;
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name)
{
    return getOrCreateWithGLProgram(GLProgram::getStandardProgram(name));
}

// Creates the entry on first use and releases a texture left from an earlier set. Numbers from an
// earlier type are not cleared, so read only the fields that belong to the current type.
GLProgramState::UniformValue& GLProgramState::slot(const std::string& name, UniformValue::Type type)
{
    UniformValue& value = _uniforms[name];
    value.type = type;
    value.texture.reset();
    return value;
}

void GLProgramState::setUniformFloat(const std::string& name, float value)
{
    slot(name, UniformValue::Type::FLOAT).values[0] = value;
}

void GLProgramState::setUniformInt(const std::string& name, int value)
{
    slot(name, UniformValue::Type::INT).intValue = value;
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value)
{
    UniformValue& u = slot(name, UniformValue::Type::VEC2);
    u.values[0] = value.x;
    u.values[1] = value.y;
}

void GLProgramState::setUniformVec3(const std::string& name, const Vec3& value)
{
    UniformValue& u = slot(name, UniformValue::Type::VEC3);
    u.values[0] = value.x;
    u.values[1] = value.y;
    u.values[2] = value.z;
}

void GLProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w)
{
    UniformValue& u = slot(name, UniformValue::Type::VEC4);
    u.values[0] = x;
    u.values[1] = y;
    u.values[2] = z;
    u.values[3] = w;
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture)
{
    // The entry holds a reference, so the texture lives at least until this name is set again.
    slot(name, UniformValue::Type::TEXTURE).texture = texture;
}

const GLProgramState::UniformValue* GLProgramState::getUniform(const std::string& name) const
{
    auto found = _uniforms.find(name);
    return found == _uniforms.end() ? nullptr : &found->second;
}

// Asks the program, not the stored values: a name can be set yet undeclared, or declared yet never
// set.
bool GLProgramState::isUniformDeclared(const std::string& name) const
{
    return _program && _program->getUniformLocation(name) >= 0;
}

} // namespace engine

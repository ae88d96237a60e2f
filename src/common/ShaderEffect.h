#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
class EventListenerCustom;
class GLProgramState;
}

class SpriteShaderEffect;

// A shader program made from a fragment shader file and the engine's standard vertex shader for
// already transformed positions. It keeps the shader's text, so that when the graphics context
// is lost and the renderer recreated, it compiles and links the same program again.
class ShaderEffect : public engine::Ref {
public:
    // An effect without a program yet (initGLProgram gives it one).
    static ShaderEffect* create();

    ShaderEffect();
    ~ShaderEffect() override;
    ShaderEffect(const ShaderEffect&) = delete;
    ShaderEffect& operator=(const ShaderEffect&) = delete;

    // Called when the effect is attached to a sprite; effects that follow their sprite override it.
    virtual void setTarget(SpriteShaderEffect* sprite) {}

    // Builds the program from the file's text. False when the file is missing or its shader does
    // not compile: the effect then has no program state and is skipped when drawn.
    bool initGLProgram(const std::string& fragmentFile);
    engine::GLProgramState* getGLProgramState() const { return _programState.get(); }
    const std::string& getFragmentSource() const { return _fragmentSource; }

private:
    void rebuildProgram();

    engine::RefPtr<engine::GLProgramState> _programState;
    std::string _fragmentSource;
    engine::RefPtr<engine::EventListenerCustom> _rendererRecreatedListener;
};

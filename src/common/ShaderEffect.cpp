/*
 * Turns a fragment shader file into a GL program and keeps that program usable after the renderer
 * is recreated. initGLProgram reads the file and stores its text; the listener registered in the
 * constructor calls rebuildProgram, which compiles from the stored text without reading the file
 * again.
 */
#include "common/ShaderEffect.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace {

// Before the scene-graph listeners, as engine-side work that screens may depend on.
constexpr int kRendererRecreatedPriority = -1;

engine::EventDispatcher* dispatcher()
{
    return engine::Director::getInstance()->getEventDispatcher();
}

} // namespace

ShaderEffect* ShaderEffect::create()
{
    auto* effect = new ShaderEffect();
    effect->autorelease();
    return effect;
}

ShaderEffect::ShaderEffect()
{
    _rendererRecreatedListener =
        engine::EventListenerCustom::create(engine::EVENT_RENDERER_RECREATED, [this](engine::EventCustom*) {
            rebuildProgram();
        });
    dispatcher()->addEventListenerWithFixedPriority(_rendererRecreatedListener.get(), kRendererRecreatedPriority);
}

ShaderEffect::~ShaderEffect()
{
    // The listener's lambda holds a raw this. Were it left registered, the next renderer event
    // would call into a destroyed effect.
    dispatcher()->removeEventListener(_rendererRecreatedListener.get());
}

bool ShaderEffect::initGLProgram(const std::string& fragmentFile)
{
    _fragmentSource = engine::FileUtils::getInstance()->getStringFromFile(fragmentFile);
    engine::GLProgram* program = engine::GLProgram::createWithByteArrays(
        engine::GLProgram::ccPositionTextureColor_noMVP_vert, _fragmentSource);
    // A failed build also drops the state of an earlier successful call.
    _programState = program ? engine::GLProgramState::create(program) : nullptr;
    return _programState.get() != nullptr;
}

void ShaderEffect::rebuildProgram()
{
    if (!_programState) {
        return;
    }
    // The same program object is refilled, so the program state and the sprites using it keep
    // valid pointers. Linking needs the compiled shaders, and uniform locations exist only after
    // linking, hence the order below.
    engine::GLProgram* program = _programState->getGLProgram();
    program->reset();
    program->initWithByteArrays(engine::GLProgram::ccPositionTextureColor_noMVP_vert, _fragmentSource);
    program->link();
    program->updateUniforms();
}

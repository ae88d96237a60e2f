/*
 * Makes an autoreleased effect from one fixed shader file, ignoring whether the program could be
 * built.
 */
#include "common/ShaderEffectInbox.h"

ShaderEffectInbox* ShaderEffectInbox::create()
{
    auto* effect = new ShaderEffectInbox();
    effect->init();
    effect->autorelease();
    return effect;
}

bool ShaderEffectInbox::init()
{
    initGLProgram(kFragmentShaderFile);
    return true;
}

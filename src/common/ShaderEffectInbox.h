#pragma once

#include "common/ShaderEffect.h"

// The newsprint look of the inbox items and the merge board's chest.
class ShaderEffectInbox : public ShaderEffect {
public:
    static constexpr const char* kFragmentShaderFile = "advanced/tf_adv_newspaper.fsh";

    static ShaderEffectInbox* create();

    // Builds the program from the newsprint shader. Always true: without the shader file the
    // effect simply has no program and its sprites draw plain.
    bool init();

protected:
    ShaderEffectInbox() = default;
};

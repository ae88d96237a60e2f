/*
 * Checks how shader effects build their programs and how a sprite draws with them. The tests write
 * small shaders as assets, attach the resulting effects to a sprite in the scene, render a frame
 * and compare the recorded render commands with the program states of those effects. Others cover
 * the effect's listener for a recreated renderer, the cached visibility check and the sprite copy
 * made for the inbox. Renderer, event dispatcher and frame cache are shared objects, so counters
 * are compared with a value read earlier in the same test.
 */
#include "common/SpriteShaderEffect.h"

#include "common/ShaderEffect.h"
#include "common/ShaderEffectInbox.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "ScreenTestSupport.h"

using engine::RefPtr;
using engine::RenderCommand;
using engine::Renderer;

namespace {

// The u_tint uniform gives the tests something of their own to look up after a relink.
constexpr const char* kTintShader = R"(varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform vec4 u_tint;
void main() { gl_FragColor = u_tint * texture2D(CC_Texture0, v_texCoord); }
)";

// An effect that tells which sprite it was attached to.
class TargetRecordingEffect : public ShaderEffect {
public:
    // The new effect is autoreleased: whoever needs it beyond the next clearing of the pool must
    // retain it.
    static TargetRecordingEffect* create()
    {
        auto* effect = new TargetRecordingEffect();
        effect->autorelease();
        return effect;
    }
    // Keeps every call, repeats included, so a test can tell one attachment from two.
    void setTarget(SpriteShaderEffect* sprite) override { targets.push_back(sprite); }
    std::vector<SpriteShaderEffect*> targets;
};

class SpriteShaderEffectTest : public common_test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        writeAsset("shaders/tint.fsh", kTintShader);
        // This file exists but holds only white space, which tests a different failure from a file
        // that cannot be found.
        writeAsset("shaders/blank.fsh", "   \n");
    }
    static ShaderEffect* tintEffect()
    {
        ShaderEffect* effect = ShaderEffect::create();
        EXPECT_TRUE(effect->initGLProgram("shaders/tint.fsh"));
        return effect;
    }
    SpriteShaderEffect* spriteOnScreen()
    {
        SpriteShaderEffect* sprite = SpriteShaderEffect::create("inbox/letter.png");
        sprite->setPosition(engine::Vec2(360, 640));
        scene->addChild(sprite);
        return sprite;
    }
    // Returns a reference to the renderer's commands and not a copy, so finish reading one frame
    // before drawing the next.
    static const std::vector<Renderer::Record>& drawFrame()
    {
        Renderer::getInstance()->render();
        return Renderer::getInstance()->getCommands();
    }
    static std::size_t listenerCount()
    {
        return engine::Director::getInstance()->getEventDispatcher()->getListenerCount();
    }
};

TEST_F(SpriteShaderEffectTest, TheInboxEffectBuildsFromTheShippedNewsprintShader)
{
    RefPtr<ShaderEffectInbox> effect = ShaderEffectInbox::create();
    engine::GLProgramState* state = effect->getGLProgramState();
    ASSERT_NE(state, nullptr);
    engine::GLProgram* program = state->getGLProgram();
    EXPECT_TRUE(program->isLinked());
    EXPECT_EQ(program->getVertexSource(), engine::GLProgram::ccPositionTextureColor_noMVP_vert);
    // The effect keeps the source it was built from; a rebuild needs the same text again.
    EXPECT_EQ(program->getFragmentSource(), effect->getFragmentSource());
    EXPECT_NE(effect->getFragmentSource().find("gl_FragColor"), std::string::npos);
    EXPECT_GE(program->getUniformLocation("CC_Texture0"), 0);
}

TEST_F(SpriteShaderEffectTest, AShaderThatDoesNotBuildLeavesNoProgram)
{
    for (const char* file : {"shaders/blank.fsh", "shaders/missing.fsh"}) {
        RefPtr<ShaderEffect> effect = ShaderEffect::create();
        EXPECT_FALSE(effect->initGLProgram(file)) << file;
        EXPECT_EQ(effect->getGLProgramState(), nullptr);
    }
    // A second build that fails leaves no program of the first behind.
    RefPtr<ShaderEffect> rebuilt = tintEffect();
    EXPECT_FALSE(rebuilt->initGLProgram("shaders/blank.fsh"));
    EXPECT_EQ(rebuilt->getGLProgramState(), nullptr);
}

TEST_F(SpriteShaderEffectTest, WithoutExtraEffectsItDrawsLikeASpriteWithTheDefaultProgram)
{
    SpriteShaderEffect* sprite = spriteOnScreen();
    ShaderEffect* effect = tintEffect();
    sprite->setDefaultEffect(effect);
    // The sprite uses the very state object of its default effect, so the pointers are equal.
    EXPECT_EQ(sprite->getGLProgramState(), effect->getGLProgramState());
    const auto& commands = drawFrame();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].type, RenderCommand::Type::TRIANGLES);
    EXPECT_EQ(commands[0].programState.get(), effect->getGLProgramState());
    EXPECT_EQ(commands[0].texture.get(), sprite->getTexture());

    // Without a default effect it is the standard program.
    sprite->setDefaultEffect(nullptr);
    EXPECT_EQ(sprite->getDefaultEffect(), nullptr);
    EXPECT_EQ(drawFrame()[0].programState->getGLProgram(),
              engine::GLProgram::getStandardProgram(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
}

// Effects are added out of order (1, -1, -5, 0) to show that the order value decides and not the
// time of adding. The null effect is not counted, which leaves four. The one without a program is
// counted but draws nothing, so the frame has three effect quads and the sprite itself: four
// commands.
TEST_F(SpriteShaderEffectTest, EffectsOfNegativeOrderDrawBelowTheSpriteTheOthersAbove)
{
    SpriteShaderEffect* sprite = spriteOnScreen();
    sprite->setGlobalZOrder(7);
    sprite->setBlendFunc(engine::BlendFunc::ADDITIVE);
    ShaderEffect* above = tintEffect();
    ShaderEffect* top = tintEffect();
    ShaderEffect* below = tintEffect();
    ShaderEffect* broken = ShaderEffect::create();
    sprite->addEffect(top, 1);
    sprite->addEffect(below, -1);
    sprite->addEffect(broken, -5);
    sprite->addEffect(above, 0);
    sprite->addEffect(nullptr, 3);
    EXPECT_EQ(sprite->getEffectCount(), 4u);

    const auto& commands = drawFrame();
    ASSERT_EQ(commands.size(), 4u);
    // Commands in drawing order: -1, the sprite, 0, then 1. A null state marks the sprite's own
    // command, whose program is not compared here.
    const struct {
        RenderCommand::Type type;
        engine::GLProgramState* state;
    } expected[] = {
        {RenderCommand::Type::QUAD, below->getGLProgramState()},
        {RenderCommand::Type::TRIANGLES, nullptr},
        {RenderCommand::Type::QUAD, above->getGLProgramState()},
        {RenderCommand::Type::QUAD, top->getGLProgramState()},
    };
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].type, expected[i].type) << i;
        if (expected[i].state) {
            EXPECT_EQ(commands[i].programState.get(), expected[i].state) << i;
        }
        EXPECT_EQ(commands[i].texture.get(), sprite->getTexture());
        EXPECT_FLOAT_EQ(commands[i].globalOrder, 7.0f);
        EXPECT_EQ(commands[i].blendFunc, engine::BlendFunc::ADDITIVE);
        // Command 1 is the sprite itself, so each effect quad must lie exactly over it.
        EXPECT_EQ(commands[i].transform, commands[1].transform);
    }
    EXPECT_EQ(commands[0].quadCount, 1u);
}

TEST_F(SpriteShaderEffectTest, AfterTheRendererIsRecreatedEffectsDrawAsBefore)
{
    SpriteShaderEffect* sprite = spriteOnScreen();
    ShaderEffect* effect = tintEffect();
    sprite->addEffect(effect, -1);
    // The program pointer is kept across the notification, because the rebuild must happen in
    // place: program states that refer to it stay valid.
    engine::GLProgram* program = effect->getGLProgramState()->getGLProgram();
    const int links = program->getLinkCount();
    const int updates = program->getUpdateUniformsCount();

    Renderer::getInstance()->notifyRendererRecreated();
    // Exactly one more link and one more uniform update; a second listener for the same effect
    // would make it two.
    EXPECT_EQ(program->getLinkCount(), links + 1);
    EXPECT_EQ(program->getUpdateUniformsCount(), updates + 1);
    EXPECT_EQ(program->getFragmentSource(), kTintShader);
    EXPECT_TRUE(program->isLinked());
    // Linking anew can move uniforms, so the location has to be found again afterwards.
    EXPECT_GE(program->getUniformLocation("u_tint"), 0);
    const auto& commands = drawFrame();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].programState.get(), effect->getGLProgramState());

    // An effect without a program has nothing to rebuild.
    RefPtr<ShaderEffect> empty = ShaderEffect::create();
    Renderer::getInstance()->notifyRendererRecreated();
    EXPECT_EQ(empty->getGLProgramState(), nullptr);
}

TEST_F(SpriteShaderEffectTest, AnEffectStopsListeningWhenItGoes)
{
    const std::size_t before = listenerCount();
    {
        RefPtr<ShaderEffect> effect = tintEffect();
        EXPECT_EQ(listenerCount(), before + 1);
        // The pool still owns a reference from creation. Clearing it here leaves the RefPtr as the
        // last owner, so the effect is destroyed at the closing brace and its listener must go
        // with it.
        engine::AutoreleasePool::getInstance().clear();
    }
    EXPECT_EQ(listenerCount(), before);
    // A listener left behind would now be called for a destroyed effect.
    Renderer::getInstance()->notifyRendererRecreated();
}

TEST_F(SpriteShaderEffectTest, OffScreenNothingIsDrawnAndVisibilityIsAskedOnlyWhenItMoved)
{
    SpriteShaderEffect* sprite = spriteOnScreen();
    sprite->addEffect(tintEffect(), 1);
    // The first frame makes the visibility check for the starting position, so the count read next
    // is a settled base.
    drawFrame();
    const std::size_t checks = Renderer::getInstance()->getVisibilityCheckCount();
    EXPECT_EQ(drawFrame().size(), 2u);
    EXPECT_EQ(Renderer::getInstance()->getVisibilityCheckCount(), checks);

    sprite->setPosition(engine::Vec2(-5000, 640));
    EXPECT_TRUE(drawFrame().empty());
    // One check serves the sprite and its effect together.
    EXPECT_EQ(Renderer::getInstance()->getVisibilityCheckCount(), checks + 1);
    // The sprite has not moved since, so the remembered answer keeps it hidden.
    EXPECT_TRUE(drawFrame().empty());
    sprite->setPosition(engine::Vec2(100, 100));
    EXPECT_EQ(drawFrame().size(), 2u);
}

TEST_F(SpriteShaderEffectTest, TheDefaultEffectIsAttachedOnceAndEffectsLearnTheirSprite)
{
    SpriteShaderEffect* sprite = spriteOnScreen();
    TargetRecordingEffect* effect = TargetRecordingEffect::create();
    sprite->setDefaultEffect(effect);
    // Setting the same effect again must not attach it a second time.
    sprite->setDefaultEffect(effect);
    EXPECT_EQ(effect->targets, std::vector<SpriteShaderEffect*>{sprite});
    // Adding it as an extra effect does attach it again, even though it is already the default
    // one.
    sprite->addEffect(effect, 2);
    EXPECT_EQ(effect->targets.size(), 2u);
    // Its program state is none yet: nothing of it is drawn, the sprite still is.
    EXPECT_EQ(drawFrame().size(), 1u);
}

TEST_F(SpriteShaderEffectTest, AnInboxCopyTakesThePictureAndTheNewsprintEffect)
{
    // The source sprite finds its frame by name, so the frame has to be in the cache first. It is
    // removed at the end because the cache is shared with other tests.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create("inbox/items.png", engine::Rect(0, 0, 40, 30)), "mail_icon.png");
    engine::Sprite* source = engine::Sprite::createWithSpriteFrameName("mail_icon.png");
    source->setPosition(engine::Vec2(12, 34));
    source->setScaleX(0.5f);
    source->setScaleY(0.75f);
    SpriteShaderEffect* copy = SpriteShaderEffect::createInboxCopy(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getPosition(), engine::Vec2(12, 34));
    EXPECT_FLOAT_EQ(copy->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(copy->getScaleY(), 0.75f);
    EXPECT_TRUE(copy->isFrameDisplayed(source->getSpriteFrame()));
    // The content size is that of the frame, 40 by 30; the scales of 0.5 and 0.75 are copied
    // separately and do not change it.
    EXPECT_EQ(copy->getContentSize(), engine::Size(40, 30));
    ASSERT_NE(dynamic_cast<ShaderEffectInbox*>(copy->getDefaultEffect()), nullptr);
    EXPECT_EQ(copy->getGLProgramState(), copy->getDefaultEffect()->getGLProgramState());
    EXPECT_NE(copy->getGLProgramState(), nullptr);
    EXPECT_EQ(SpriteShaderEffect::createInboxCopy(nullptr), nullptr);
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
}

} // namespace

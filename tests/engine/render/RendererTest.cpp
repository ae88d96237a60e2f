/*
 * Checks what the renderer records rather than what reaches a screen: commands with their order,
 * flags and programs, and the uniforms set on program states. Rendering walks the scene, nodes add
 * commands in their draw, and the tests read the recorded list back. A render texture diverts that
 * recording between its begin and end. The renderer is shared by the tests, so the fixture empties
 * it before a test starts.
 */
#include <gtest/gtest.h>

#include "engine/ScreensTestSupport.h"
#include "engine/input/EventListener.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine::test {
namespace {

// Shared by the tests that need a working program. One line declares two uniforms with a precision
// qualifier, so both names must be found in a comma-separated list. Main reads none of the
// uniforms, yet the tests expect to find their locations.
const char* const kFragment = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform float u_time;
uniform mediump vec2 u_center, u_size;
void main() { gl_FragColor = v_fragmentColor; }
)";

class RendererTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        // Runs after the base set-up, so the tests can compare command counts as absolute numbers.
        Renderer::getInstance()->clear();
    }
};

// A sprite that draws one extra quad with its own program below itself: the shape of the
// game's shader-effect sprites.
class EffectSprite : public Sprite {
public:
    static EffectSprite* create(GLProgramState* effect)
    {
        // The sprite is autoreleased, so a caller has to add it to a parent to keep it. The effect
        // is held by a RefPtr and shared with whoever else uses it.
        auto* sprite = new EffectSprite();
        sprite->init();
        sprite->_effect = effect;
        sprite->autorelease();
        return sprite;
    }
    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override
    {
        // Visibility is checked only when the transform changed; otherwise the last answer stands.
        // As _visible starts out false, the sprite appears only once a draw has come with the
        // dirty flag set.
        if (flags & FLAGS_TRANSFORM_DIRTY) {
            _visible = renderer->checkVisibility(transform, getContentSize());
        }
        if (!_visible) {
            return;
        }
        // The command is a member and not a local, so the pointer given to the renderer stays
        // valid after draw returns.
        _quad.init(getGlobalZOrder(), getTexture(), _effect.get(), getBlendFunc(), 1, transform, flags);
        renderer->addCommand(&_quad);
        // Called last so that the sprite's own picture is recorded after the quad and lies on top
        // of it.
        Sprite::draw(renderer, transform, flags);
    }

private:
    RefPtr<GLProgramState> _effect;
    QuadCommand _quad;
    bool _visible = false;
};

TEST_F(RendererTest, AProgramBuildsFromAFragmentFileAndFailsOnAnEmptyOne)
{
    writeAsset("advanced/tf_adv_newspaper.fsh", kFragment);
    writeAsset("advanced/empty.fsh", "  \n");
    FileUtils* files = FileUtils::getInstance();
    GLProgram* program = GLProgram::createWithByteArrays(GLProgram::ccPositionTextureColor_noMVP_vert,
                                                         files->getStringFromFile("advanced/tf_adv_newspaper.fsh"));
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->isLinked());
    EXPECT_GE(program->getUniformLocation("u_center"), 0);
    EXPECT_GE(program->getUniformLocation("u_size"), 0);
    // A varying is not a uniform, so its lookup gives -1 although the source declares it.
    EXPECT_EQ(program->getUniformLocation("v_texCoord"), -1);

    // Capture starts after the good build, so the lines found at the end come from the two failing
    // ones.
    engine_test::LogCapture log;
    EXPECT_EQ(GLProgram::createWithByteArrays(GLProgram::ccPositionTextureColor_noMVP_vert,
                                              files->getStringFromFile("advanced/empty.fsh")),
              nullptr);
    EXPECT_EQ(GLProgram::createWithFilenames("x.vsh", "advanced/missing.fsh"), nullptr);
    EXPECT_FALSE(log.lines().empty());
}

TEST_F(RendererTest, ProgramStatesRecordTheirUniforms)
{
    GLProgram* program = GLProgram::createWithByteArrays(GLProgram::ccPositionTextureColor_noMVP_vert, kFragment);
    GLProgramState* state = GLProgramState::create(program);
    state->setUniformFloat("u_time", 0.5f);
    state->setUniformVec2("u_center", Vec2(1.0f, 2.0f));
    // The fragment source has no u_tint. Setting a value for it is allowed but does not make it
    // count as declared, as the check below shows.
    state->setUniformVec4("u_tint", 1, 0, 0, 1);
    ASSERT_NE(state->getUniform("u_center"), nullptr);
    EXPECT_EQ(state->getUniform("u_center")->type, GLProgramState::UniformValue::Type::VEC2);
    EXPECT_FLOAT_EQ(state->getUniform("u_center")->values[1], 2.0f);
    EXPECT_TRUE(state->isUniformDeclared("u_time"));
    EXPECT_FALSE(state->isUniformDeclared("u_tint"));
    EXPECT_EQ(state->getUniform("u_nothing"), nullptr);
    // Asking twice for the same program gives the same state object, so a uniform set through one
    // pointer is seen through the other.
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(program), GLProgramState::getOrCreateWithGLProgram(program));
}

TEST_F(RendererTest, AFrameRecordsTheCommandsInDrawOrder)
{
    GLProgram* program = GLProgram::createWithByteArrays(GLProgram::ccPositionTextureColor_noMVP_vert, kFragment);
    GLProgramState* effect = GLProgramState::create(program);
    Sprite* plain = Sprite::create("pictures/plain.png");
    plain->setPosition(100, 100);
    scene->addChild(plain, 1);
    EffectSprite* special = EffectSprite::create(effect);
    special->setTexture("pictures/chest.png");
    special->setPosition(300, 300);
    // Lifts the sprite above global order 0; both of its commands then follow the plain sprite's.
    special->setGlobalZOrder(2.0f);
    scene->addChild(special, 2);
    Sprite* hidden = Sprite::create("pictures/hidden.png");
    hidden->setVisible(false);
    scene->addChild(hidden, 3);

    Renderer* renderer = Renderer::getInstance();
    renderer->render();
    const auto& commands = renderer->getCommands();
    // One command for the plain sprite and two for the effect sprite, its quad and then its
    // picture. The hidden sprite adds none.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].type, RenderCommand::Type::TRIANGLES);
    EXPECT_EQ(commands[0].programState->getGLProgram(),
              GLProgram::getStandardProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));
    EXPECT_EQ(commands[1].type, RenderCommand::Type::QUAD);
    EXPECT_EQ(commands[1].programState.get(), effect);
    EXPECT_EQ(commands[1].quadCount, 1u);
    EXPECT_FLOAT_EQ(commands[1].globalOrder, 2.0f);
    EXPECT_EQ(commands[1].texture.get(), special->getTexture());
    EXPECT_EQ(commands[1].blendFunc, BlendFunc::ALPHA_PREMULTIPLIED);
    // With a content size of 64 x 64, (32, 32) is the centre, which lands on the sprite's
    // position.
    EXPECT_EQ(commands[1].transform.apply(Vec2(32, 32)), Vec2(300, 300));
    EXPECT_NE(commands[1].flags & FLAGS_TRANSFORM_DIRTY, 0u);
    // Only the effect sprite's draw asks for a check here; the plain sprite leaves the count
    // alone.
    EXPECT_EQ(renderer->getVisibilityCheckCount(), 1u);

    renderer->render();
    // The second frame comes without the dirty flag, so draw reuses its stored answer and the
    // count stays at 1.
    EXPECT_EQ(renderer->getCommands()[1].flags & FLAGS_TRANSFORM_DIRTY, 0u) << "nothing moved";
    EXPECT_EQ(renderer->getVisibilityCheckCount(), 1u);
    // A change of about a millionth, too small to see, must still mark the transform dirty and
    // cause another check.
    special->setScale(special->getScale() * 0.999999f);
    renderer->render();
    EXPECT_EQ(renderer->getVisibilityCheckCount(), 2u);

    special->setPosition(-500, -500);
    renderer->render();
    // The early return skips the base draw too, so both commands vanish and only the plain
    // sprite's is left.
    EXPECT_EQ(renderer->getCommandCount(), 1u) << "off screen the effect sprite draws nothing";
}

TEST_F(RendererTest, TheRecreatedEventReachesItsListeners)
{
    int rebuilt = 0;
    auto* listener = EventListenerCustom::create(EVENT_RENDERER_RECREATED, [&](EventCustom*) { ++rebuilt; });
    dispatcher()->addEventListenerWithFixedPriority(listener, -1);
    Renderer::getInstance()->notifyRendererRecreated();
    // Read straight after the call, so the event has to be delivered before
    // notifyRendererRecreated returns.
    EXPECT_EQ(rebuilt, 1);

    GLProgram* program = GLProgram::createWithByteArrays(GLProgram::ccPositionTextureColor_noMVP_vert, kFragment);
    program->reset();
    EXPECT_FALSE(program->isLinked());
    // After a reset the program goes through the same steps again: sources first, then linking,
    // then the uniform lookup, which needs a linked program.
    ASSERT_TRUE(program->initWithByteArrays(GLProgram::ccPositionTextureColor_noMVP_vert, kFragment));
    ASSERT_TRUE(program->link());
    program->updateUniforms();
    // The first link happened in createWithByteArrays and the second just above; reset does not
    // set the count back.
    EXPECT_EQ(program->getLinkCount(), 2);
    EXPECT_GE(program->getUniformLocation("u_time"), 0);
}

TEST_F(RendererTest, ARenderTextureTakesWhatIsVisitedBetweenBeginAndEnd)
{
    Sprite* first = Sprite::create("pictures/a.png");
    Sprite* second = Sprite::create("pictures/b.png");
    scene->addChild(first);
    scene->addChild(second);
    RenderTexture* snapshot = RenderTexture::create(720, 1280);
    snapshot->begin();
    first->visit();
    second->visit();
    snapshot->end();
    // The nodes are kept in the order they were visited, and as plain pointers in this comparison.
    EXPECT_EQ(snapshot->getVisitedNodes(), (std::vector<const Node*>{first, second}));
    EXPECT_EQ(snapshot->getCommands().size(), 2u);
    EXPECT_EQ(Renderer::getInstance()->getCommandCount(), 0u) << "nothing went to the frame";
    Sprite* picture = snapshot->getSprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize(), Size(720, 1280));
    // The texture's own sprite comes already flipped. A sprite made separately from the same
    // texture has to be flipped by its creator.
    EXPECT_TRUE(picture->isFlippedY());
    // Clearing drops the recorded commands along with the picture's content.
    snapshot->clear(0, 0, 0, 0);
    EXPECT_TRUE(snapshot->getCommands().empty());
}

} // namespace
} // namespace engine::test

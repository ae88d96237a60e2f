/*
 * Models shader programs as text: a source compiles when it isn't blank, linking needs a compiled
 * program, and uniforms are found by scanning the sources for declarations. The creation functions
 * run compile, link and uniform update in that order and hand out an autoreleased program, or null
 * on failure. Standard programs are built on first request and then shared from a static map that
 * keeps them alive.
 */
#include "engine/render/GLProgram.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"

namespace engine {

const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
const char* const GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";

// CC_PMatrix is used without a declaration in this text, so it isn't among the collected uniforms
// and its location is -1.
const char* const GLProgram::ccPositionTextureColor_noMVP_vert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main()
{
    gl_Position = CC_PMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const GLProgram::ccPositionTextureColor_vert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Shared by both standard programs. It holds their one declared uniform, CC_Texture0, which
// therefore gets location 0.
const char* const GLProgram::ccPositionTextureColor_frag = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D CC_Texture0;
void main()
{
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
}
)";

namespace {

// An empty string counts as blank, because all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values.
bool isBlank(const std::string& source)
{
    return std::all_of(source.begin(), source.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

// Autorelease comes only after success, so the failure path can delete the object directly.
// Callers that keep the program must retain it.
GLProgram* GLProgram::createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource)
{
    auto* program = new GLProgram();
    if (program->initWithByteArrays(vertexSource, fragmentSource) && program->link()) {
        program->updateUniforms();
        program->autorelease();
        return program;
    }
    delete program;
    return nullptr;
}

// A file that yields empty or blank text fails in the same way as a blank source: one log line and
// null.
GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile)
{
    FileUtils* files = FileUtils::getInstance();
    return createWithByteArrays(files->getStringFromFile(vertexFile), files->getStringFromFile(fragmentFile));
}

// An unknown name returns before anything is stored, so it leaves no entry in the map.
GLProgram* GLProgram::getStandardProgram(const std::string& name)
{
    static std::map<std::string, RefPtr<GLProgram>> programs;
    auto found = programs.find(name);
    if (found != programs.end()) {
        return found->second.get();
    }
    const char* vertex = nullptr;
    if (name == SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP) {
        vertex = ccPositionTextureColor_noMVP_vert;
    } else if (name == SHADER_NAME_POSITION_TEXTURE_COLOR) {
        vertex = ccPositionTextureColor_vert;
    } else {
        return nullptr;
    }
    GLProgram* program = createWithByteArrays(vertex, ccPositionTextureColor_frag);
    // The map's reference has to be taken here, since the new program is otherwise held only by
    // the autorelease pool.
    programs.emplace(name, program);
    return program;
}

bool GLProgram::initWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource)
{
    // Old results are cleared before the check, so a failed second initialisation can't leave an
    // earlier program looking linked.
    _compiled = false;
    _linked = false;
    _uniforms.clear();
    if (isBlank(vertexSource) || isBlank(fragmentSource)) {
        // When both sources are blank, the vertex source is the one named.
        log("shader: %s source is empty, the program does not compile", isBlank(vertexSource) ? "vertex" : "fragment");
        _vertexSource.clear();
        _fragmentSource.clear();
        return false;
    }
    _vertexSource = vertexSource;
    _fragmentSource = fragmentSource;
    // The vertex source goes first, which gives its uniforms the lower locations.
    collectUniforms(_vertexSource);
    collectUniforms(_fragmentSource);
    _compiled = true;
    return true;
}

bool GLProgram::link()
{
    if (!_compiled) {
        return false;
    }
    // A fresh compile clears this flag, so link has to be called again after each initialisation;
    // the count keeps growing across them.
    _linked = true;
    ++_linkCount;
    return true;
}

void GLProgram::updateUniforms()
{
    ++_updateUniformsCount;
}

// Both counters survive. Link returns false afterwards until initWithByteArrays succeeds again.
void GLProgram::reset()
{
    _vertexSource.clear();
    _fragmentSource.clear();
    _uniforms.clear();
    _compiled = false;
    _linked = false;
}

// A location is the name's index in collection order, so it holds only until the next
// initialisation or reset.
int GLProgram::getUniformLocation(const std::string& name) const
{
    auto found = std::find(_uniforms.begin(), _uniforms.end(), name);
    return found == _uniforms.end() ? -1 : static_cast<int>(found - _uniforms.begin());
}

// "uniform <precision>? <type> <name>[, <name>]*;" in either source; comments are not parsed,
// which only matters for a uniform that was commented out.
void GLProgram::collectUniforms(const std::string& source)
{
    const std::string keyword = "uniform";
    std::size_t at = 0;
    while ((at = source.find(keyword, at)) != std::string::npos) {
        // Rejects matches inside a longer identifier such as myuniform; testing at == 0 first
        // avoids reading before the string. The whitespace test below rejects words such as
        // uniforms.
        bool wordStart = at == 0 || !(std::isalnum(static_cast<unsigned char>(source[at - 1])) || source[at - 1] == '_');
        std::size_t end = source.find(';', at);
        if (end == std::string::npos) {
            break;
        }
        std::size_t afterKeyword = at + keyword.size();
        if (wordStart && afterKeyword < source.size() && std::isspace(static_cast<unsigned char>(source[afterKeyword]))) {
            std::string declaration = source.substr(afterKeyword, end - afterKeyword);
            // With commas as spaces, "mediump vec2 u_a, u_b[4]" splits into mediump, vec2, u_a and
            // u_b[4]; the first two are passed over, and u_a and u_b are recorded.
            std::replace(declaration.begin(), declaration.end(), ',', ' ');
            std::vector<std::string> words;
            std::string word;
            for (char c : declaration) {
                if (std::isspace(static_cast<unsigned char>(c))) {
                    if (!word.empty()) words.push_back(word);
                    word.clear();
                } else {
                    word += c;
                }
            }
            // The last word usually has no space after it, so the loop hasn't stored it yet.
            if (!word.empty()) words.push_back(word);
            std::size_t first = 1;  // past the type
            if (!words.empty() && (words[0] == "lowp" || words[0] == "mediump" || words[0] == "highp")) {
                first = 2;
            }
            for (std::size_t k = first; k < words.size(); ++k) {
                // Cuts off an array size. A size standing apart, as in "u_b [4]", becomes an empty
                // name and is dropped below.
                std::string name = words[k].substr(0, words[k].find('['));
                // A uniform declared in both sources is recorded once and keeps its first
                // location.
                if (!name.empty() && std::find(_uniforms.begin(), _uniforms.end(), name) == _uniforms.end()) {
                    _uniforms.push_back(name);
                }
            }
        }
        at = end + 1;
    }
}

} // namespace engine

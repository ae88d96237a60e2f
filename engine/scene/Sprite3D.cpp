/*
 * Creates 3-D nodes that record a model path and a texture path, checking only whether the model
 * file exists. A missing model is logged and never makes creation fail.
 */
#include "engine/scene/Sprite3D.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

Sprite3D* Sprite3D::create()
{
    auto* sprite = new Sprite3D();
    sprite->autorelease();
    return sprite;
}

Sprite3D* Sprite3D::create(const std::string& modelPath)
{
    auto* sprite = new Sprite3D();
    sprite->initWithFile(modelPath);
    sprite->autorelease();
    return sprite;
}

Sprite3D* Sprite3D::create(const std::string& modelPath, const std::string& texturePath)
{
    Sprite3D* sprite = create(modelPath);
    sprite->setTexture(texturePath);
    return sprite;
}

bool Sprite3D::initWithFile(const std::string& modelPath)
{
    _modelPath = modelPath;
    // An empty path skips the file lookup and counts as not found. The path is stored either way,
    // so getModelPath() returns what was asked for.
    _modelFound = !modelPath.empty() && FileUtils::getInstance()->isFileExist(modelPath);
    if (!_modelFound) {
        log("sprite3d: cannot find the model \"%s\"; the node stands in for it", modelPath.c_str());
    }
    return true;
}

void Sprite3D::setTexture(const std::string& texturePath)
{
    _texturePath = texturePath;
}

} // namespace engine

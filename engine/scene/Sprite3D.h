#pragma once

#include <string>

#include "engine/scene/Node3D.h"

namespace engine {

class Texture2D;

// A 3-D model (".c3b") with its texture. Nothing is loaded: the node keeps the names, its 3-D
// position and rotation and its scale, for whoever draws it and for tests.
class Sprite3D : public Node3D {
public:
    static Sprite3D* create();
    static Sprite3D* create(const std::string& modelPath);
    static Sprite3D* create(const std::string& modelPath, const std::string& texturePath);

    void setTexture(const std::string& texturePath);
    const std::string& getModelPath() const { return _modelPath; }
    const std::string& getTexturePath() const { return _texturePath; }
    // Whether the model file was found through the search paths.
    bool isModelFound() const { return _modelFound; }
    void setForce2DQueue(bool force) { _force2DQueue = force; }
    bool isForce2DQueue() const { return _force2DQueue; }

protected:
    Sprite3D() = default;

private:
    bool initWithFile(const std::string& modelPath);

    std::string _modelPath;
    std::string _texturePath;
    bool _modelFound = false;
    bool _force2DQueue = false;
};

} // namespace engine

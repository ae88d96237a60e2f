#pragma once

#include "engine/scene/Node3D.h"

namespace engine {

class Scene;

// A camera as a node with a 3-D position, a projection and a look-at point. A scene's default
// camera is created on first request as a child of the scene (named kDefaultCameraName), looking
// at the centre of the design area from the distance at which a 60-degree perspective shows the
// design height exactly: (w / 2, h / 2, (h / 2) / tan(30 degrees)).
class Camera : public Node3D {
public:
    enum class Type { PERSPECTIVE, ORTHOGRAPHIC };
    static const char* const kDefaultCameraName;

    static Camera* createPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane);
    static Camera* createOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane);
    // The running scene's default camera (null without a running scene).
    static Camera* getDefaultCamera();
    static Camera* getDefaultCamera(Scene* scene);
    // Where a default camera stands for the current design size.
    static Vec3 defaultEyePosition();

    Type getType() const { return _type; }
    float getFieldOfView() const { return _fieldOfView; }
    float getAspectRatio() const { return _aspectRatio; }
    float getNearPlane() const { return _nearPlane; }
    float getFarPlane() const { return _farPlane; }
    void lookAt(const Vec3& target, const Vec3& up = Vec3(0.0f, 1.0f, 0.0f));
    const Vec3& getLookAtTarget() const { return _lookAt; }
    const Vec3& getUpVector() const { return _up; }
    bool isDefaultCamera() const { return _isDefault; }

protected:
    Camera() = default;

private:
    Type _type = Type::PERSPECTIVE;
    float _fieldOfView = 60.0f;
    float _aspectRatio = 1.0f;
    float _nearPlane = 1.0f;
    float _farPlane = 1000.0f;
    Vec3 _lookAt;
    Vec3 _up{0.0f, 1.0f, 0.0f};
    bool _isDefault = false;
};

} // namespace engine

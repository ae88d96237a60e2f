/*
 * Creates perspective and orthographic cameras and gives a scene its default one. getDefaultCamera
 * looks for that camera among the scene's children by name and makes it when absent, placed at
 * defaultEyePosition and aimed straight at the z = 0 plane. The factories just store projection
 * values; nothing here computes a matrix.
 */
#include "engine/scene/Camera.h"

#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

const char* const Camera::kDefaultCameraName = "__default_camera";

namespace {

constexpr float kDefaultFieldOfView = 60.0f;
constexpr float kDefaultNearPlane = 10.0f;

} // namespace

Camera* Camera::createPerspective(float fieldOfView, float aspectRatio, float nearPlane, float farPlane)
{
    auto* camera = new Camera();
    camera->_type = Type::PERSPECTIVE;
    camera->_fieldOfView = fieldOfView;
    camera->_aspectRatio = aspectRatio;
    camera->_nearPlane = nearPlane;
    camera->_farPlane = farPlane;
    camera->autorelease();
    return camera;
}

Camera* Camera::createOrthographic(float zoomX, float zoomY, float nearPlane, float farPlane)
{
    auto* camera = new Camera();
    camera->_type = Type::ORTHOGRAPHIC;
    // Just the ratio of the zooms is kept: 720 by 1280 gives 0.5625. A zoomY of zero gives 1
    // instead of a division by zero.
    camera->_aspectRatio = zoomY != 0.0f ? zoomX / zoomY : 1.0f;
    camera->_nearPlane = nearPlane;
    camera->_farPlane = farPlane;
    camera->autorelease();
    return camera;
}

Vec3 Camera::defaultEyePosition()
{
    Size size = Director::getInstance()->getWinSize();
    // A design height of 1280 gives 640 / tan(30 degrees), about 1108.5.
    float distance = (size.height / 2.0f) / std::tan(degreesToRadians(kDefaultFieldOfView / 2.0f));
    return Vec3(size.width / 2.0f, size.height / 2.0f, distance);
}

Camera* Camera::getDefaultCamera()
{
    return getDefaultCamera(Director::getInstance()->getRunningScene());
}

Camera* Camera::getDefaultCamera(Scene* scene)
{
    if (scene == nullptr) {
        return nullptr;
    }
    if (auto* camera = dynamic_cast<Camera*>(scene->getChildByName(kDefaultCameraName))) {
        return camera;
    }
    Size size = Director::getInstance()->getWinSize();
    Vec3 eye = defaultEyePosition();
    // The far plane lies half a design height behind z = 0: for a height of 1280, about 1748.5
    // from the eye.
    Camera* camera = createPerspective(kDefaultFieldOfView, size.height > 0.0f ? size.width / size.height : 1.0f,
                                       kDefaultNearPlane, eye.z + size.height / 2.0f);
    camera->_isDefault = true;
    camera->setPosition3D(eye);
    camera->lookAt(Vec3(eye.x, eye.y, 0.0f));
    scene->addChild(camera, 0, kDefaultCameraName);
    return camera;
}

void Camera::lookAt(const Vec3& target, const Vec3& up)
{
    _lookAt = target;
    _up = up;
}

} // namespace engine

#pragma once

#include <utility>

#include "engine/base/Ref.h"

namespace engine {

// A retaining pointer for engine objects held outside the scene graph (a cached popup, a frame
// kept between screens). Holding one keeps the object alive across autorelease pool drains.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object) { if (_object) _object->retain(); }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(other._object) { other._object = nullptr; }
    ~RefPtr() { if (_object) _object->release(); }

    RefPtr& operator=(const RefPtr& other) { reset(other._object); return *this; }
    RefPtr& operator=(RefPtr&& other) noexcept
    {
        if (this != &other) {
            if (_object) _object->release();
            _object = other._object;
            other._object = nullptr;
        }
        return *this;
    }
    RefPtr& operator=(T* object) { reset(object); return *this; }

    void reset(T* object = nullptr)
    {
        // Retain first: the new object may be owned only through the old one.
        if (object) object->retain();
        if (_object) _object->release();
        _object = object;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    bool operator==(const T* other) const { return _object == other; }
    bool operator!=(const T* other) const { return _object != other; }

private:
    T* _object = nullptr;
};

} // namespace engine

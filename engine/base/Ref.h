#pragma once

#include <vector>

namespace engine {

// Intrusive reference count. A new object starts with one reference owned by its creator;
// `create` factories hand that reference to the current autorelease pool, so an object nobody
// retained by the end of the frame is freed then.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }
    // How many of the references are the autorelease pool's, to be dropped at the next drain.
    unsigned int getPendingReleaseCount() const { return _pendingReleases; }

protected:
    Ref() = default;

private:
    friend class AutoreleasePool;
    unsigned int _referenceCount = 1;
    unsigned int _pendingReleases = 0;
};

// autorelease() for `create` factories: hands the new object to the pool and keeps its type.
template <typename T>
T* autoreleased(T* object)
{
    object->autorelease();
    return object;
}

// Objects whose release is deferred to the end of the frame. The director drains the pool once
// per frame, after everything else in `mainLoop`.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    void clear();
    std::size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

} // namespace engine

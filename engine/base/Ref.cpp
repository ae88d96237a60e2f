#include "engine/base/Ref.h"

#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::retain()
{
    assert(_referenceCount > 0 && "retain of a freed object");
    ++_referenceCount;
}

void Ref::release()
{
    assert(_referenceCount > 0 && "release of a freed object");
    if (--_referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease()
{
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::getInstance()
{
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object)
{
    ++object->_pendingReleases;
    _objects.push_back(object);
}

void AutoreleasePool::clear()
{
    // Releasing may free objects whose destructors autorelease others: those wait for the next
    // drain instead of growing the list being walked.
    std::vector<Ref*> draining;
    draining.swap(_objects);
    for (Ref* object : draining) {
        --object->_pendingReleases;
        object->release();
    }
}

} // namespace engine

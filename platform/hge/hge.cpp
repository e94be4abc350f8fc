/*
 * Keeps a non-owning pointer to one installed implementation; the count kept by hgeCreate and
 * Release deletes nothing at zero.
 */
#include "platform/hge/hge.h"

namespace
{
    HGE* gImplementation = nullptr;
}

HGE::HGE() : mRefCount(0) {}

HGE::~HGE()
{
    // Destroying an object that is not installed leaves the installed one in place.
    if (gImplementation == this)
        gImplementation = nullptr;
}

void HGE::Release()
{
    if (mRefCount > 0)
        --mRefCount;
}

void hgeSetImplementation(HGE* implementation)
{
    gImplementation = implementation;
}

HGE* hgeGetImplementation()
{
    return gImplementation;
}

HGE* hgeCreate(int version)
{
    if (version != HGE_VERSION || gImplementation == nullptr)
        return nullptr;
    ++gImplementation->mRefCount;
    return gImplementation;
}

/*
 * Supplies an empty InitResource hook, so a derived window overrides it only when needed.
 */
#include "platform/tablehost/ZuvHgeContainer.h"

ZuvHgeContainer::ZuvHgeContainer() = default;

ZuvHgeContainer::~ZuvHgeContainer() = default;

void ZuvHgeContainer::InitResource()
{
}

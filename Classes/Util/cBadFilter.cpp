/*
 * Stamps each init with the next InitOrder number.
 */
#include "Util/cBadFilter.h"

#include "Util/InitOrder.h"

void cBadFilter::init() { m_initStamp = InitOrder::next(); }

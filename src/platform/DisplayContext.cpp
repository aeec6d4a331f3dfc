/*
 * Holds the context flag and emits lost or restored only when it flips, after the new value is
 * stored.
 */
#include "platform/DisplayContext.h"

namespace felt {

DisplayContext* DisplayContext::instance()
{
    static DisplayContext* self = new DisplayContext;
    return self;
}

void DisplayContext::setValid(bool valid)
{
    if (m_valid == valid)
        return;
    m_valid = valid;
    if (valid)
        emit restored();
    else
        emit lost();
}

} // namespace felt

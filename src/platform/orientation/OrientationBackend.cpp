/*
 * Hands out the orientation backend in use, with a desktop one to fall back on.
 */
#include "platform/orientation/OrientationBackend.h"

#include <QPointer>

namespace felt {

namespace {
// The pointer turns null when the chosen backend is destroyed.
QPointer<OrientationBackend>& chosen()
{
    static QPointer<OrientationBackend> backend;
    return backend;
}
} // namespace

OrientationBackend* OrientationBackend::instance()
{
    static DesktopOrientationBackend desktop;
    return chosen() ? chosen().data() : &desktop;
}

void OrientationBackend::setInstance(OrientationBackend* backend) { chosen() = backend; }

} // namespace felt

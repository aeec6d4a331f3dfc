/*
 * Shows a message in a pop-up that its button or its timer can close. setup starts the timer, and
 * every close goes through dispose, whose m_disposed flag lets only the first one go on to remove
 * the pop-up.
 */
#include "view/table/TableDialog.h"

#include "platform/FrameClock.h"
#include "view/helpers/PopupManager.h"

#include <QQuickItem>

namespace felt {

TableDialog::TableDialog(QObject* parent)
    : QObject(parent)
{
}

TableDialog::~TableDialog() { dispose(); }

QQuickItem* TableDialog::pop(bool isShowOkButton, const QString& text, int durationSeconds)
{
    QQuickItem* item = PopupManager::instance()->pop(QStringLiteral("TableDialogView"), {}, true, true);
    if (auto* logic = item ? item->property("logic").value<TableDialog*>() : nullptr)
        logic->setup(isShowOkButton, text, durationSeconds);
    return item;
}

void TableDialog::setup(bool showOk, const QString& message, int seconds)
{
    isShowOkButton = showOk;
    text = message;
    durationSeconds = seconds;
    // A repeated setup replaces the timer still running from the one before; id 0 stands for no
    // timer.
    if (m_closeTimer)
        FrameClock::instance()->cancel(m_closeTimer);
    m_closeTimer = 0;
    if (seconds > 0)
        m_closeTimer = FrameClock::instance()->delayedCall(
            seconds,
            [this] {
                // This call is the timer firing, so the id is cleared first and dispose finds
                // nothing to cancel.
                m_closeTimer = 0;
                close();
            },
            this);
    emit changed();
}

void TableDialog::close()
{
    if (m_disposed)
        return;
    // Disposing comes before the removal, so a close that re-enters during it returns at the check
    // above.
    dispose();
    // The logic sits in its look's body; the look is the pop-up.
    for (QObject* o = parent(); o; o = o->parent())
        if (auto* item = qobject_cast<QQuickItem*>(o); item && PopupManager::instance()->isPopUp(item)) {
            PopupManager::instance()->removePopUp(item, true);
            return;
        }
}

void TableDialog::dispose()
{
    m_disposed = true;
    if (m_closeTimer)
        FrameClock::instance()->cancel(m_closeTimer);
    m_closeTimer = 0;
}

} // namespace felt

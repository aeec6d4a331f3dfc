/*
 * Opens the settings pop-up, seeds it with flags and passes the boxes' states to the caller's
 * callback on OK. Both pop and popFastPoker go through open, which reaches the dialog object
 * through the popped item's "logic" property and calls setup on it; ok later consumes the callback
 * stored there.
 */
#include "view/table/TableSettingsDialog.h"

#include "view/helpers/PopupManager.h"

#include <QQuickItem>

namespace felt {

TableSettingsDialog::TableSettingsDialog(QObject* parent)
    : QObject(parent)
{
}

QQuickItem* TableSettingsDialog::open(const TableSettingsValues& flags, bool fastPoker, Callback callback)
{
    QQuickItem* item = PopupManager::instance()->pop(QStringLiteral("TableSettingsDialogView"), {}, true, true);
    // With no item, or a logic of another type, setup is skipped and the callback is never stored.
    if (auto* logic = item ? item->property("logic").value<TableSettingsDialog*>() : nullptr)
        logic->setup(flags, fastPoker, std::move(callback));
    return item;
}

QQuickItem* TableSettingsDialog::pop(bool leave, bool sitOut, bool waitForBB, bool autoPost, bool topOff, bool muck,
                                     bool showWin, bool dealerChat, Callback callback)
{
    return open({ leave, sitOut, waitForBB, autoPost, topOff, muck, showWin, dealerChat }, false,
                std::move(callback));
}

QQuickItem* TableSettingsDialog::popFastPoker(bool leave, bool sitOut, bool topOff, bool muck, bool showWin,
                                              Callback callback)
{
    return open({ leave, sitOut, false, false, topOff, muck, showWin, false }, true, std::move(callback));
}

void TableSettingsDialog::setup(const TableSettingsValues& flags, bool fastPoker, Callback callback)
{
    m_v = flags;
    m_fast = fastPoker;
    if (m_fast) {
        // The pool has no such boxes: they stay unselected.
        m_v.isWaitForBB = false;
        m_v.isAutoPostBlinds = false;
        m_v.isDealerChat = false;
    }
    m_callback = std::move(callback);
    emit changed();
}

bool TableSettingsDialog::ok(bool leave, bool sitOut, bool waitForBB, bool autoPost, bool topOff, bool muck,
                             bool showWin, bool dealerChat)
{
    Callback cb = std::move(m_callback);
    // A moved-from std::function has an unspecified state, so the explicit null is what makes a
    // nested ok find nothing to call.
    m_callback = nullptr;
    if (!cb)
        return true;
    if (m_fast)
        waitForBB = autoPost = dealerChat = false;
    if (cb({ leave, sitOut, waitForBB, autoPost, topOff, muck, showWin, dealerChat }))
        return true;
    // Refused values put the callback back, so the next OK can try again.
    m_callback = std::move(cb);
    return false;
}

} // namespace felt

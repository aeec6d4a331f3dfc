/*
 * Turns icon keys into rows for the legend and opens a row's web page on request. setup() filters
 * the addresses while it builds the rows, and openMoreInfo() checks again because QML can call it
 * with any string.
 */
#include "view/dialog/tournament/TournamentIconTypeDialog.h"

#include "util/URLRequestHelper.h"

#include "models/TournamentIconKeyModel.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/avatar/AvatarPolicy.h"

#include <QDesktopServices>
#include <QUrl>
#include <QVariantMap>

namespace felt {

TournamentIconTypeDialog::TournamentIconTypeDialog(QObject* parent)
    : PopupLogic(parent)
{
}

QQuickItem* TournamentIconTypeDialog::pop(const Keys& keys)
{
    PopupManager* pm = PopupManager::instance();
    QQuickItem* item = pm->createItem(QStringLiteral("TournamentIconTypeDialogView"));
    if (!item)
        return nullptr;
    auto* d = qobject_cast<TournamentIconTypeDialog*>(item->property("logic").value<QObject*>());
    if (!d) {
        item->deleteLater();
        return nullptr;
    }
    d->setup(keys);
    pm->addPopUp(item, true, true);
    return item;
}

// Trims before judging, so the address is tested in the same form in which setup() stores it and
// openMoreInfo() opens it.
bool TournamentIconTypeDialog::isBrowsableAddress(const QString& url)
{
    // An address from the server: https only (plain http to loopback for test servers).
    return URLRequestHelper::isAllowedUrl(url.trimmed());
}

void TournamentIconTypeDialog::setup(const Keys& keys)
{
    // A copy: a later key list from the server leaves an open legend as it is.
    m_rows.clear();
    for (const auto& k : keys) {
        // Null keys give no row, so the legend can be shorter than the key list.
        if (!k)
            continue;
        // A missing or refused address becomes an empty string; the row itself stays.
        const QString more = k->url && isBrowsableAddress(*k->url) ? k->url->trimmed() : QString();
        m_rows.append(QVariantMap{ { "iconName", k->iconName }, { "iconDesc", k->iconDesc },
            { "iconURL", AvatarPolicy::isLoadable(k->iconURL) ? k->iconURL : QString() }, { "moreInfoURL", more } });
    }
    emit listChanged();
}

bool TournamentIconTypeDialog::openMoreInfo(const QString& url)
{
    if (!isBrowsableAddress(url))
        return false;
    // False can therefore also mean that the desktop failed to open an accepted address.
    return QDesktopServices::openUrl(QUrl(url.trimmed()));
}

} // namespace felt

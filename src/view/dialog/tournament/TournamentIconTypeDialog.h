#pragma once

#include "view/dialog/PopupLogic.h"

#include <QList>
#include <QVariantList>

#include <memory>

namespace felt {

struct TournamentIconKeyModel;

// The legend of the tournament icons: one row per key with its image, name, description
// and, where the key has a web page, a button that opens it in the browser.
class TournamentIconTypeDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    // Rows: iconName, iconDesc, iconURL (empty when it may not be loaded), moreInfoURL.
    Q_PROPERTY(QVariantList listCollection READ listCollection NOTIFY listChanged)
public:
    using Keys = QList<std::shared_ptr<TournamentIconKeyModel>>;
    explicit TournamentIconTypeDialog(QObject* parent = nullptr);

    // Creates the legend with the keys held now and adds it as a modal, centred pop-up.
    static QQuickItem* pop(const Keys& keys);
    // Only a web page is handed to the browser.
    static bool isBrowsableAddress(const QString& url);

    void setup(const Keys& keys);
    // Opens the page in the browser; false (and nothing opened) for any address that is not http(s).
    Q_INVOKABLE bool openMoreInfo(const QString& url);
    Q_INVOKABLE void closePopUp() { close(); }

    QVariantList listCollection() const { return m_rows; }

signals:
    void listChanged();

private:
    QVariantList m_rows;
};

} // namespace felt

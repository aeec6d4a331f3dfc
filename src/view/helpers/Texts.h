#pragma once

#include "Loc.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace felt {

// Text lookup for the views. QML binds `Texts.get(key, Texts.revision)` so a
// language change re-evaluates every text.
class Texts : public QObject, public LocListener {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    // Whether the language in force is written right to left: the layout mirrors.
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY revisionChanged)
public:
    static Texts* instance();
    static Texts* create(QQmlEngine*, QJSEngine*);

    static QString loc(const QString& key);
    static QString locArg(const QString& key, const QStringList& args);

    Q_INVOKABLE QString get(const QString& key, int revision = 0) const;
    Q_INVOKABLE QString arg(const QString& key, const QStringList& args, int revision = 0) const;

    int revision() const { return m_revision; }
    bool rightToLeft() const;
    // Called after the language in force changed.
    void languageChanged() override;

signals:
    void revisionChanged();

private:
    Texts();
    int m_revision = 0;
};

} // namespace felt

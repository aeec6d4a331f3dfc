#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace felt {

// Remembers the values of a form's controls under a tag for the length of the
// run, so a form built again comes back filled in. Nothing is written to storage.
class SaveProgressService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString uniqueTag READ uniqueTag WRITE setUniqueTag NOTIFY uniqueTagChanged)
    Q_PROPERTY(QVariantList inputs READ inputs WRITE setInputs NOTIFY inputsChanged)
    Q_PROPERTY(bool isDestroyed READ isDestroyed NOTIFY isDestroyedChanged)
public:
    using Record = QHash<QString, QVariant>;

    explicit SaveProgressService(QObject* parent = nullptr);

    QString uniqueTag() const { return m_tag; }
    void setUniqueTag(const QString& tag);
    QVariantList inputs() const;
    void setInputs(const QVariantList& inputs);
    bool isDestroyed() const { return m_destroyed; }

    Q_INVOKABLE void load();
    Q_INVOKABLE void save();
    // QML's own destroy() deletes an object, so QML reaches this as destroyProgress().
    void destroy();
    Q_INVOKABLE void destroyProgress() { destroy(); }

    // The records of every form (shared by all instances); tests look and clear.
    static bool hasRecord(const QString& tag) { return records().contains(tag); }
    static Record record(const QString& tag) { return records().value(tag); }
    static void clearAll() { records().clear(); }

signals:
    void uniqueTagChanged();
    void inputsChanged();
    void isDestroyedChanged();

private:
    static QHash<QString, Record>& records();

    QString m_tag; // null until set: nothing is saved or loaded without one
    QList<QPointer<QObject>> m_inputs;
    bool m_inputsSet = false;
    bool m_destroyed = false;
};

} // namespace felt

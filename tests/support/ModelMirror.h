#pragma once

#include <QAbstractItemModelTester>
#include <QAbstractListModel>
#include <QList>

// Replays a list model's signals on a copy of its keys, so a test can check that the
// signals alone describe every change (and QAbstractItemModelTester checks the rest).
// A view reads a changed row again, whichever row now stands there.
class ModelMirror {
public:
    ModelMirror(QAbstractListModel& model, int keyRole)
        : m_model(model)
        , m_role(keyRole)
        , m_tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        reread();
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            for (int i = first; i <= last; ++i)
                m_keys.insert(i, keyAt(i));
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            m_keys.remove(first, last - first + 1);
        });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved,
            [this](const QModelIndex&, int start, int end, const QModelIndex&, int dest) {
                const QList<qint32> block = m_keys.mid(start, end - start + 1);
                m_keys.remove(start, block.size());
                const int at = dest > start ? dest - int(block.size()) : dest;
                for (qsizetype k = 0; k < block.size(); ++k)
                    m_keys.insert(at + k, block[k]);
            });
        // A change may put another row in a place (a large push is announced by place).
        QObject::connect(&model, &QAbstractItemModel::dataChanged, [this](const QModelIndex& from, const QModelIndex& to) {
            for (int i = from.row(); i <= to.row(); ++i)
                m_keys[i] = keyAt(i);
        });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { reread(); });
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, [this] { reread(); });
    }

    QList<qint32> keys() const { return m_keys; }

private:
    qint32 keyAt(int row) const { return m_model.data(m_model.index(row), m_role).toInt(); }
    void reread()
    {
        m_keys.clear();
        for (int i = 0; i < m_model.rowCount(); ++i)
            m_keys.append(keyAt(i));
    }

    QAbstractListModel& m_model;
    int m_role;
    QAbstractItemModelTester m_tester;
    QList<qint32> m_keys;
};

#pragma once

#include "view/table/chat/ChatExtra.h"

#include <QAbstractListModel>
#include <QList>

namespace felt {

// The chat lines a list shows. It follows one of the box's rolling lists by
// taking out the rows that left the front and appending the new ones, so a view
// only makes the rows that are new: a flood costs what is shown, not what came.
class ChatLineListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles { LineDataRole = Qt::UserRole + 1 };

    explicit ChatLineListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Makes the rows equal to lines: when lines continue the rows (the oldest
    // gone from the front, new ones at the end) only those rows change,
    // otherwise (another list, a reset) all go out and the new ones come in.
    void follow(const QList<ChatExtra::Line>& lines);
    const QList<ChatExtra::Line>& lines() const { return m_lines; }

signals:
    // After each follow, once its rows have changed.
    void followed();

private:
    QList<ChatExtra::Line> m_lines;
};

} // namespace felt

#include "view/table/chat/ChatLineListModel.h"

namespace felt {

ChatLineListModel::ChatLineListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int ChatLineListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant ChatLineListModel::data(const QModelIndex& index, int role) const
{
    if (role != LineDataRole || !index.isValid() || index.row() >= m_lines.size())
        return {};
    return ChatExtra::row(*m_lines[index.row()]);
}

QHash<int, QByteArray> ChatLineListModel::roleNames() const
{
    return { { LineDataRole, QByteArrayLiteral("lineData") } };
}

void ChatLineListModel::follow(const QList<ChatExtra::Line>& lines)
{
    if (m_lines.isEmpty() && lines.isEmpty())
        return;
    // The rows that leave at the front: those before the new list's first line
    // when the rest continue it, otherwise all of them. Never a reset: a view
    // that reuses its rows binds them again to the new lines instead of making
    // them anew, as when a flood rolls every shown line out between flushes.
    qsizetype dropped = m_lines.size();
    if (!lines.isEmpty()) {
        const qsizetype at = m_lines.indexOf(lines.first());
        if (at >= 0) {
            const qsizetype kept = m_lines.size() - at;
            bool continues = kept <= lines.size();
            for (qsizetype i = 0; continues && i < kept; ++i)
                continues = m_lines[at + i] == lines[i];
            if (continues)
                dropped = at;
        }
    }
    if (dropped > 0) {
        beginRemoveRows({}, 0, int(dropped) - 1);
        m_lines.remove(0, dropped);
        endRemoveRows();
    }
    const qsizetype have = m_lines.size();
    if (have < lines.size()) {
        beginInsertRows({}, int(have), int(lines.size()) - 1);
        m_lines.append(lines.mid(have));
        endInsertRows();
    }
    emit followed();
}

} // namespace felt

#pragma once

// A table drawing without the table screen around it: the screen's hooks (the
// chat lines, the table's name, its look) do nothing.
#include "view/table/scene/TableScene.h"

#include <optional>

namespace felt::test {

class QuietTableScene : public TableScene {
public:
    void view(qint32, qint32, qint32, qint32, qint32, const QString&) override {}
    void showConnectingOverlay() override {}
    void chat_admin(const QString&) override {}
    void chat_dealer(const QString&, const std::optional<QList<qint32>>&) override {}
    void chat_dealerWithNickname(const QString&, const std::optional<QString>&,
                                 const std::optional<QList<qint32>>&) override {}
    void chat_dealerStrong(const QString&) override {}
    void chat_observer(const QString&, const QString&) override {}
    void chat_player(const QString&, const QString&) override {}
    QString getTableName() const override { return {}; }
    bool isCreationCompleted() const override { return true; }
};

} // namespace felt::test

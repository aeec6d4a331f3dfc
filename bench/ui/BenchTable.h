#pragma once

// One six-seat table as the table benchmarks draw it: its model (everyone
// seated with 100 chips, the hero in seat 0), its canvas and drawing, and the
// real table look over the canvas, put on a stage.
#include "constants/GameConstants.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "view/table/PokerTableContainer.h"
#include "view/table/scene/FeltCanvasPort.h"
#include "view/table/scene/TableScene.h"

#include "support/QuietTableScene.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace felt::bench {

struct BenchTable {
    std::shared_ptr<TableModel> model;
    std::unique_ptr<PokerTableContainer> canvas;
    std::unique_ptr<FeltCanvasPort> port;
    test::QuietTableScene scene;
    QQuickItem* item = nullptr; // the look, owned by whoever put it on the stage

    // `index` numbers the table among those open; null look when it did not load.
    static std::unique_ptr<BenchTable> open(QQmlEngine& engine, QQuickItem* stage, int index, QSizeF size)
    {
        auto t = std::make_unique<BenchTable>();
        t->model = std::make_shared<TableModel>(QStringLiteral("h:1"), 1, -1, GameConstants::HOLDEM_NO_LIMIT, -1, index, 6, 2);
        t->model->isTableSyncedYet = true;
        for (int i = 0; i < 6; ++i) {
            SeatModel* s = t->model->seatAt(i);
            s->isPlayerSeatedHere = s->isSittingIn = true;
            s->nickname = QStringLiteral("player%1").arg(i);
            s->money = 100;
        }
        t->model->heroSeat = 0;
        t->canvas = std::make_unique<PokerTableContainer>();
        t->canvas->setIsInit(true);
        t->canvas->setup(6, 2, PokerTableContainer::Callback());
        t->port = std::make_unique<FeltCanvasPort>(t->canvas.get());
        t->scene.setCanvas(t->port.get());
        t->scene.setTableModel(t->model);
        QQmlComponent c(&engine);
        c.setData("import QtQuick\nimport Felt\nPokerTableContainerView { autoBuild: false }", QUrl());
        t->item = qobject_cast<QQuickItem*>(c.createWithInitialProperties(
            { { QStringLiteral("table"), QVariant::fromValue<QObject*>(t->canvas.get()) } }));
        if (t->item) {
            t->item->setParentItem(stage);
            t->item->setSize(size);
            t->canvas->build(int(size.width()), int(size.height()));
        }
        t->scene.renderView();
        return t;
    }
};

} // namespace felt::bench

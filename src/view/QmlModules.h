#pragma once

// The client's QML modules, for a program that shows its screens to name once:
// their plugins are static, linked in only when a program names them.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(FeltPlugin)
Q_IMPORT_QML_PLUGIN(FeltScreensPlugin)

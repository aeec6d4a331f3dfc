// No include in src/ points up the layer picture of the README: each file may
// include its own layer and the layers below it.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Top to bottom; a longer folder wins (network/decode over network); "" is src/ itself.
const QList<QStringList>& layers()
{
    static const QList<QStringList> l{
        { "app" },
        { "view", "customBootstrap" },
        { "sound", "dravik" },
        { "network/decode" },
        { "controllers", "interfaces" },
        { "network" },
        { "events", "models", "privateRoom", "bbj" },
        { "wire", "constants", "util", "" },
        { "platform" },
    };
    return l;
}

int layerOf(const QString& path)
{
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < layers().size(); ++i)
        for (const QString& folder : layers()[i]) {
            const bool inside = folder.isEmpty() ? !path.contains(u'/') : path.startsWith(folder + u'/');
            if (inside && folder.size() > bestLength) {
                best = i;
                bestLength = folder.size();
            }
        }
    return best;
}

} // namespace

TEST(LayersTest, NoIncludePointsUp)
{
    const QString src = QStringLiteral(FELT_SOURCE_DIR);
    const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
        QRegularExpression::MultilineOption);
    QStringList upward;
    int files = 0;
    QDirIterator it(src, { "*.h", "*.cpp", "*.def" }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString from = path.mid(src.size() + 1);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << from.toStdString();
        ++files;
        const int fromLayer = layerOf(from);
        ASSERT_GE(fromLayer, 0) << "a folder the picture lacks: " << from.toStdString();
        auto matches = include.globalMatch(QString::fromUtf8(f.readAll()));
        while (matches.hasNext()) {
            const QString to = matches.next().captured(1);
            if (!QFile::exists(src + u'/' + to))
                continue; // generated or from a library
            const int toLayer = layerOf(to);
            if (toLayer >= 0 && toLayer < fromLayer)
                upward << from + QStringLiteral(" -> ") + to;
        }
    }
    EXPECT_GT(files, 500); // the walk found the sources
    EXPECT_TRUE(upward.isEmpty()) << upward.join(u'\n').toStdString();
}

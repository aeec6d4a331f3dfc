#include "support/GoldenCorpus.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QtEndian>

namespace felt::test {

namespace {

// A few payloads of each message are enough to start from, and keep the fuzz
// target's first pass over its seeds short.
constexpr int SEEDS_PER_MESSAGE = 8;

} // namespace

void recordGoldenPayload(const QByteArray& payload)
{
    static const QString dir = qEnvironmentVariable("FELT_CORPUS_DIR");
    if (dir.isEmpty() || payload.size() < 4 || payload.size() > 0xFFFF)
        return;
    // Seeds already there (from earlier test programs) count too.
    static QHash<qint32, int> perMessage = [] {
        QHash<qint32, int> counts;
        QDir().mkpath(dir);
        for (const QString& name : QDir(dir).entryList(QDir::Files))
            ++counts[name.section(QLatin1Char('-'), 0, 0).toInt()];
        return counts;
    }();
    const qint32 id = qFromBigEndian<qint32>(payload.constData());
    if (perMessage.value(id) >= SEEDS_PER_MESSAGE)
        return;
    QByteArray seed(2, '\0');
    qToBigEndian<quint16>(quint16(payload.size()), seed.data());
    seed += payload;
    const QString name = QString::number(id) + QLatin1Char('-')
        + QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex());
    QFile f(dir + QLatin1Char('/') + name);
    if (!f.exists() && f.open(QIODevice::WriteOnly)) {
        f.write(seed);
        ++perMessage[id];
    }
}

} // namespace felt::test

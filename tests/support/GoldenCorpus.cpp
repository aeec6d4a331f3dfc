#include "support/GoldenCorpus.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtEndian>

namespace felt::test {

void recordGoldenPayload(const QByteArray& payload)
{
    static const QString dir = qEnvironmentVariable("FELT_CORPUS_DIR");
    if (dir.isEmpty() || payload.size() < 4 || payload.size() > 0xFFFF)
        return;
    QByteArray seed(2, '\0');
    qToBigEndian<quint16>(quint16(payload.size()), seed.data());
    seed += payload;
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex()));
    if (!f.exists() && f.open(QIODevice::WriteOnly))
        f.write(seed);
}

} // namespace felt::test

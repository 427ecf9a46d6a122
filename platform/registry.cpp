#include "platform/registry.h"

#include <QMap>

namespace {

const QChar kSeparator = QLatin1Char('\\');

// Key path -> (value name -> value). Every key that exists has an entry, so
// a key without values still has subkeys to list.
QMap<QString, QMap<QString, QString>>& Table()
{
    static QMap<QString, QMap<QString, QString>> table;
    return table;
}

} // namespace

bool CRegistry::ReadString(const QString& keyPath, const QString& valueName, QString* value)
{
    const auto key = Table().constFind(keyPath);
    if (key == Table().constEnd())
        return false;
    const auto found = key->constFind(valueName);
    if (found == key->constEnd())
        return false;
    *value = *found;
    return true;
}

QStringList CRegistry::ChildKeys(const QString& keyPath)
{
    // Every key's parents are in the table too, so the direct subkeys are the
    // entries one level below; the map's order is the names' code-unit order.
    const QString prefix = keyPath + kSeparator;
    const auto& table = Table();
    QStringList children;
    for (auto it = table.lowerBound(prefix); it != table.end() && it.key().startsWith(prefix); ++it) {
        if (it.key().indexOf(kSeparator, prefix.size()) < 0)
            children.append(it.key().mid(prefix.size()));
    }
    return children;
}

void CRegistry::AddKeyForTests(const QString& keyPath)
{
    // A key implies its parents, as in the registry.
    const QStringList parts = keyPath.split(kSeparator);
    QString path;
    for (const QString& part : parts) {
        path = path.isEmpty() ? part : path + kSeparator + part;
        Table()[path];
    }
}

void CRegistry::SetValueForTests(const QString& keyPath, const QString& valueName, const QString& value)
{
    AddKeyForTests(keyPath);
    Table()[keyPath].insert(valueName, value);
}

void CRegistry::ClearForTests()
{
    Table().clear();
}

#pragma once

#include <QString>
#include <QStringList>

// Read access to the Windows registry, where other products record their
// installation. Linux has no registry, so every key and value is absent here,
// except those that a test has put into this process's table through the
// hooks below. Nothing else fills the table: no environment variable, file or
// option. Keys are backslash-separated paths that start with the hive
// ("HKEY_LOCAL_MACHINE\SOFTWARE\Classes\..."), matched as written. Only the
// GUI thread uses it.
class CRegistry
{
public:
    CRegistry() = delete;

    // The string value valueName of the key (an empty name for the key's
    // default value). False, and *value untouched, when it is not present.
    static bool ReadString(const QString& keyPath, const QString& valueName, QString* value);

    // The names of the key's direct subkeys, in UTF-16 code-unit order; empty
    // when the key is not present.
    static QStringList ChildKeys(const QString& keyPath);

    // Test hooks. SetValueForTests creates the key (and its parents) when needed.
    static void AddKeyForTests(const QString& keyPath);
    static void SetValueForTests(const QString& keyPath, const QString& valueName, const QString& value);
    static void ClearForTests();
};

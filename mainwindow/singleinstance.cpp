#include "mainwindow/singleinstance.h"

CSingleInstance::~CSingleInstance() = default;

int CSingleInstance::Check(const QString& name, bool keep)
{
    return m_lock.Check(name, keep);
}

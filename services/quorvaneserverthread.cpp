#include "services/quorvaneserverthread.h"

#include "services/quorvaneconnection.h"

#include <QMutexLocker>

CQuorvaneServerThread::CQuorvaneServerThread(qintptr socketDescriptor, QObject* parent)
    : QThread(parent)
    , m_socketDescriptor(socketDescriptor)
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    start(QThread::InheritPriority);
}

CQuorvaneServerThread::~CQuorvaneServerThread()
{
    // A quit that comes before run() reaches its loop still ends the loop at once.
    quit();
    wait();
}

bool CQuorvaneServerThread::IsServing() const
{
    const QMutexLocker locker(&m_connectionMutex);
    return m_connection != nullptr;
}

void CQuorvaneServerThread::slot_WriteOutReport(const char* pData, int DataLen, quint16 WriteTimeOut)
{
    Q_UNUSED(WriteTimeOut)
    if (pData == nullptr || DataLen <= 0)
        return;
    const QByteArray bytes(pData, DataLen);
    // Held while handing over, so that the connection cannot be destroyed in between.
    const QMutexLocker locker(&m_connectionMutex);
    if (m_connection != nullptr)
        m_connection->Queue(bytes);
}

qint64 CQuorvaneServerThread::UnsentBytes() const
{
    const QMutexLocker locker(&m_connectionMutex);
    return m_connection != nullptr ? m_connection->UnsentBytes() : 0;
}

void CQuorvaneServerThread::run()
{
    CQuorvaneConnection connection;
    if (!connection.Open(m_socketDescriptor)) {
        emit error(connection.Error());
        return;
    }
    // quit() may be called from any thread; directly, so that the loop ends
    // even while the thread that owns this object is busy.
    connect(&connection, &CQuorvaneConnection::sig_Closed, this, &QThread::quit, Qt::DirectConnection);
    SetConnection(&connection);
    exec();
    SetConnection(nullptr);
}

void CQuorvaneServerThread::SetConnection(CQuorvaneConnection* connection)
{
    const QMutexLocker locker(&m_connectionMutex);
    m_connection = connection;
}

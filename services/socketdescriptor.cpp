/*
 * POSIX helpers for a raw accepted descriptor: getpeername supplies the peer address, and close
 * releases a descriptor that no socket object owns.
 */
#include "services/socketdescriptor.h"

#include <sys/socket.h>
#include <unistd.h>

QHostAddress PeerAddressOf(qintptr socketDescriptor)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(int(socketDescriptor), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return QHostAddress();
    return QHostAddress(reinterpret_cast<const sockaddr*>(&address));
}

void CloseDescriptor(qintptr socketDescriptor)
{
    if (socketDescriptor >= 0)
        ::close(int(socketDescriptor));
}

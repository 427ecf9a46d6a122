#pragma once

#include <QHostAddress>

// The two things done with an accepted descriptor before (or instead of)
// handing it to a socket object.

// The address of the peer; a null address when the descriptor is no
// connected socket.
QHostAddress PeerAddressOf(qintptr socketDescriptor);

// Closes a descriptor that no socket object has taken over.
void CloseDescriptor(qintptr socketDescriptor);

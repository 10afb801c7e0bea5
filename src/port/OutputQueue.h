#pragma once

#include <QString>

// Waits until the kernel's output queue of `fd` (a terminal or a TCP socket) is empty: the bytes
// have gone down the line or been acknowledged by the peer. Fails when the queue stays the same
// size for `timeoutMs`. A descriptor that cannot tell its queue counts as empty.
bool waitForEmptyOutputQueue(int fd, int timeoutMs, QString* error);

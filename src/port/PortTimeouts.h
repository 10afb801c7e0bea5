#pragma once

// The time-outs of PortTimeSet_Entry(t1, t2, t3, t4, t5), in milliseconds:
//   t1, t2, t3  read time-outs. Nothing is ever read from a port, so they are accepted and unused.
//   t4          the open time-out: how long opening a port may take. Only a network printer can
//               take long to open (name lookup and connection); device and file opens either
//               succeed or fail at once.
//   t5          the write time-out: a write fails when no byte has moved for this long, whether
//               the device stopped taking bytes or the line stopped draining. A slow line that
//               keeps moving never times out, so a long file at a low rate still goes through.
// A value of 0 or less stands for the default: a port never waits without limit.
// Time-outs set while a port is open apply to its next writes and to its close.
struct PortTimeouts {
    static constexpr int kDefaultMs = 5000;

    int openMs = kDefaultMs;
    int writeMs = kDefaultMs;

    static PortTimeouts fromTimeSet(int t4, int t5) {
        return {t4 > 0 ? t4 : kDefaultMs, t5 > 0 ? t5 : kDefaultMs};
    }
};

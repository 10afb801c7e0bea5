#pragma once

// How a download waits between its stages. The waits are part of the sequence: the printer needs
// the time whatever it reports. Tests and dry runs record the waits instead of taking them.
class DownloadWaiter {
public:
    virtual ~DownloadWaiter() = default;

    virtual void Wait(int milliseconds) = 0;
};

// Waits for real while this thread keeps handling its events, so every window (the progress
// dialog first of all) stays painted for the whole wait.
class EventLoopWaiter final : public DownloadWaiter {
public:
    void Wait(int milliseconds) override;
};

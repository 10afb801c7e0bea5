#pragma once

// What a firmware download drives while it runs. The window's progress dialog implements it;
// tests and dry runs record the calls instead.
class DownloadProgress {
public:
    virtual ~DownloadProgress() = default;

    // Moves the bar to `position` (0 to 100).
    virtual void SetProgress(int position) = 0;

    // Lets the dialog handle what is pending for it (repaints first of all); never waits.
    virtual void PumpProgress() = 0;
};

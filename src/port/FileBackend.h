#pragma once

#include <QSaveFile>

#include "port/PortBackend.h"

// A file standing in for a printer. Each opening replaces the file as a whole: the bytes go to a
// temporary file beside it, which takes the file's place only when the port closes after
// writes that all succeeded. A failed or interrupted write leaves the previous file as it was.
class FileBackend final : public PortBackend {
public:
    // Opens `path` for replacing; `createFolder` makes a missing folder first.
    bool open(const QString& path, bool createFolder);
    bool write(const char* data, qint64 size, int timeoutMs) override;
    bool close(int timeoutMs, bool complete) override;

private:
    QSaveFile m_file;
};

#pragma once

// Profile file IO over a QFile, so profiles are reached through Qt by a
// QString path.

#include "measure/profile/icc_io.h"

#include <QFile>
#include <QString>

class CIccFileIOQt : public CIccIO
{
public:
    CIccFileIOQt() = default;
    ~CIccFileIOQt() override;
    CIccFileIOQt(const CIccFileIOQt &) = delete;
    CIccFileIOQt &operator=(const CIccFileIOQt &) = delete;

    // Closes what is open and opens `path`: read-only when `mode` contains
    // 'r'; otherwise any file of that name is removed first and a new one is
    // opened for reading and writing ("w+" always starts empty), with the
    // permissions the umask allows.
    bool Open(const QString &path, const char *mode);

    void Close() override;
    // 0 when no file is open; otherwise what QFile transferred (-1 on error).
    int Read8(void *buffer, int count) override;
    int Write8(const void *buffer, int count) override;
    // The file size, 0 when no file is open.
    int GetLength() override;
    // -1 when no file is open, for an unknown origin, or when the seek fails.
    int Seek(int offset, icSeekVal origin) override;
    // -1 when no file is open.
    int Tell() override;

private:
    QFile m_file;
};

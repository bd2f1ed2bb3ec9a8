/*
 * Performs the profile code's byte IO on one QFile: Open closes any earlier file and picks the
 * mode, after which reads, writes and seeks all move the same file position until Close or
 * destruction.
 */
#include "measure/profile/icc_file_io_qt.h"

#include <cstring>

CIccFileIOQt::~CIccFileIOQt()
{
    Close();
}

bool CIccFileIOQt::Open(const QString &path, const char *mode)
{
    // setFileName must not be called on a QFile that is still open.
    Close();
    m_file.setFileName(path);
    // Only the letter is looked for, so "r+" is read-only too, and a null mode takes the writing
    // path that discards the old file.
    if (mode != nullptr && std::strchr(mode, 'r') != nullptr)
        return m_file.open(QIODevice::ReadOnly);
    if (m_file.exists())
        (void)m_file.remove();
    // Where the old file stays (its folder lets nothing be removed), it is
    // emptied: a shorter profile would otherwise end in the old one's bytes.
    return m_file.open(QIODevice::ReadWrite | QIODevice::Truncate);
}

void CIccFileIOQt::Close()
{
    if (m_file.isOpen())
        m_file.close();
}

int CIccFileIOQt::Read8(void *buffer, int count)
{
    if (!m_file.isOpen())
        return 0;
    return int(m_file.read(static_cast<char *>(buffer), count));
}

int CIccFileIOQt::Write8(const void *buffer, int count)
{
    if (!m_file.isOpen())
        return 0;
    return int(m_file.write(static_cast<const char *>(buffer), count));
}

int CIccFileIOQt::GetLength()
{
    return m_file.isOpen() ? int(m_file.size()) : 0;
}

int CIccFileIOQt::Seek(int offset, icSeekVal origin)
{
    if (!m_file.isOpen())
        return -1;
    qint64 base = 0;
    switch (origin) {
    case icSeekSet:
        base = 0;
        break;
    case icSeekCur:
        base = m_file.pos();
        break;
    case icSeekEnd:
        base = m_file.size();
        break;
    default:
        return -1;
    }
    const qint64 target = base + offset;
    // A target past the end is left to QFile to judge, whereas CIccMemIO refuses it.
    if (target < 0 || !m_file.seek(target))
        return -1;
    return int(m_file.pos());
}

int CIccFileIOQt::Tell()
{
    return m_file.isOpen() ? int(m_file.pos()) : -1;
}

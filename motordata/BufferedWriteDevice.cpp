/*
 * Gathers written bytes in memory and passes them to the target device in one write once 256 KiB
 * have gathered or when Finish is called. After the first refused or short write, every later
 * write and Finish fails.
 */
#include "BufferedWriteDevice.h"

namespace {
// Text is passed on once this much has gathered.
const int kBlockSize = 256 * 1024;
}

BufferedWriteDevice::BufferedWriteDevice(QIODevice* target)
    : m_pTarget(target)
    , m_bFailed(false)
{
    m_Buffer.reserve(kBlockSize);
    open(QIODevice::WriteOnly);
}

BufferedWriteDevice::~BufferedWriteDevice() = default;

bool BufferedWriteDevice::isSequential() const
{
    return true;
}

bool BufferedWriteDevice::Finish()
{
    return passOn();
}

qint64 BufferedWriteDevice::readData(char*, qint64)
{
    return -1;
}

qint64 BufferedWriteDevice::writeData(const char* data, qint64 size)
{
    if (m_bFailed)
        return -1;
    m_Buffer.append(data, static_cast<int>(size));
    if (m_Buffer.size() >= kBlockSize && !passOn())
        return -1;
    return size;
}

bool BufferedWriteDevice::passOn()
{
    if (m_bFailed)
        return false;
    if (m_Buffer.isEmpty())
        return true;
    // A missing target or a short write counts as a refusal. The error text is taken from the
    // target. Nothing is passed on after this.
    if (!m_pTarget || m_pTarget->write(m_Buffer) != m_Buffer.size()) {
        m_bFailed = true;
        setErrorString(m_pTarget ? m_pTarget->errorString() : QString());
        return false;
    }
    m_Buffer.resize(0);
    return true;
}

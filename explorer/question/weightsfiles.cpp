#include "weightsfiles.h"

#include <QMetaObject>

namespace explorer {

WeightsFiles::WeightsFiles(QObject *parent) : QObject(parent) { }

WeightsFiles::~WeightsFiles()
{
    // A regular file is read in milliseconds; what a reader would post then is dropped with the
    // object, queued behind it.
    for (std::thread &thread : m_threads)
        thread.join();
}

options::WeightsReader WeightsFiles::reader()
{
    return
        [this](const std::string &path, std::string &error) -> std::shared_ptr<const std::string> {
            if (const auto found = m_read.find(path); found != m_read.end()) {
                error = found->second.error;
                return found->second.text;
            }
            load(path);
            error = "%1 is being read";
            return nullptr;
        };
}

bool WeightsFiles::isLoading(const std::string &path) const
{
    return m_loading.count(path) > 0;
}

void WeightsFiles::forget()
{
    m_read.clear();
}

void WeightsFiles::load(const std::string &path)
{
    if (!m_loading.insert(path).second)
        return;
    m_threads.emplace_back([this, path] {
        Read read;
        read.text = options::readWeightsFile(path, read.error);
        // The destructor joins this thread before the object goes, so the call reaches it or,
        // queued behind the destructor, is dropped with it.
        QMetaObject::invokeMethod(
            this,
            [this, path, read = std::move(read)] {
                m_loading.erase(path);
                m_read[path] = read;
                emit loaded();
            },
            Qt::QueuedConnection);
    });
}

} // namespace explorer

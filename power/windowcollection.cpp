#include "power/windowcollection.h"

#include <algorithm>

void WindowCollection::clear()
{
    for (int i = 0; i < m_count; ++i)
        m_store[static_cast<size_t>(i)] = AppWindowRecord();
    m_count = 0;
    m_dropped = 0;
}

bool WindowCollection::append(const AppWindowRecord &record)
{
    if (m_count >= kCapacity) {
        ++m_dropped;
        return false;
    }
    m_store[static_cast<size_t>(m_count++)] = record;
    return true;
}

void WindowCollection::moveToEnd(const std::function<bool(const AppWindowRecord &)> &last)
{
    std::stable_partition(m_store.begin(), m_store.begin() + m_count,
                          [&](const AppWindowRecord &r) { return !last(r); });
}

#pragma once

#include <array>
#include <functional>

#include "power/appwindowrecord.h"

// The windows one enumeration found, in the order found, in a store of fixed size:
// records beyond it are dropped and counted, never written past the end.
class WindowCollection final {
public:
    static constexpr int kCapacity = 260;

    void clear();
    // False when the store is full; the record is then dropped.
    bool append(const AppWindowRecord &record);
    int size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    const AppWindowRecord &at(int i) const { return m_store.at(static_cast<size_t>(i)); }
    int dropped() const { return m_dropped; }
    // Moves the records for which last holds behind the others; both keep their order.
    void moveToEnd(const std::function<bool(const AppWindowRecord &)> &last);

private:
    std::array<AppWindowRecord, kCapacity> m_store;
    int m_count = 0;
    int m_dropped = 0;
};

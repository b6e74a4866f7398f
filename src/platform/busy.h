// The busy mouse pointer for the length of a scope. Guards nest: the normal pointer returns
// when the outermost one ends.
#pragma once

#include <QApplication>
#include <QCursor>

namespace kelo {

class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace kelo

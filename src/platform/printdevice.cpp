#include "platform/printdevice.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace kelo {

QtPrintDevice::QtPrintDevice() : printer_(std::make_unique<QPrinter>()) {}
QtPrintDevice::~QtPrintDevice() = default;

QStringList QtPrintDevice::installedPrinters() const {
    return QPrinterInfo::availablePrinterNames();
}

QString QtPrintDevice::currentPrinter() const { return printer_->printerName(); }

void QtPrintDevice::setCurrentPrinter(const QString& deviceName) {
    printer_->setPrinterName(deviceName);
}

}  // namespace kelo

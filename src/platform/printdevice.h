// The program's printer: the installed printers by device name, and which one the program
// prints on. Tests use FakePrintDevice.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;

namespace kelo {

class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    virtual QStringList installedPrinters() const = 0;
    virtual QString currentPrinter() const = 0;
    virtual void setCurrentPrinter(const QString& deviceName) = 0;
    // The printer to paint on; null when none can be used.
    virtual QPrinter* printer() = 0;
};

class QtPrintDevice : public PrintDevice {
public:
    QtPrintDevice();
    ~QtPrintDevice() override;
    QStringList installedPrinters() const override;
    QString currentPrinter() const override;
    void setCurrentPrinter(const QString& deviceName) override;
    QPrinter* printer() override { return printer_.get(); }

private:
    std::unique_ptr<QPrinter> printer_;
};

class FakePrintDevice : public PrintDevice {
public:
    QStringList printers;
    QString current;
    QStringList installedPrinters() const override { return printers; }
    QString currentPrinter() const override { return current; }
    void setCurrentPrinter(const QString& deviceName) override { current = deviceName; }
    QPrinter* printer() override { return nullptr; }
};

}  // namespace kelo

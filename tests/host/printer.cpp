/*
 * Gives the tests a default printer: a generated PPD describes it, a PostScript driver is
 * registered from that PPD, and a printer is added on the driver. The steps build on one another
 * in that order. Success is judged at the end, by whether a device context for the default printer
 * can be had.
 */
#include "host/printer.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "framework/gdi.h"

namespace glyphor::test {

void InstallPrinter() {
    std::wstring name = L"Test printer", driverFile = L"wineps.drv", environment = L"Windows x64";
    std::wstring port = L"FILE:", processor = L"WinPrint", dataType = L"RAW";
    std::wstring description = std::filesystem::temp_directory_path() / "test-printer.ppd";
    // The unnamed stream closes when this statement ends, so the PPD is complete on disk before
    // the driver is registered from it.
    std::ofstream(std::filesystem::path(description)) << R"(*PPD-Adobe: "4.3"
*NickName: "Test printer"
*DefaultResolution: 600dpi
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*ImageableArea A4/A4: "0 0 595 842"
*PaperDimension A4/A4: "595 842"
)";
    DRIVER_INFO_3W driver{3, name.data(), environment.data(), driverFile.data(), description.data(), driverFile.data()};
    AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY);

    PRINTER_INFO_2W printer{.pPrinterName = name.data(),
                            .pPortName = port.data(),
                            .pDriverName = name.data(),
                            .pPrintProcessor = processor.data(),
                            .pDatatype = dataType.data()};
    // A printer of this name from an earlier run makes the add fail, so a null handle is no error
    // here.
    if (const HANDLE added = AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&printer))) ClosePrinter(added);
    if (!SetDefaultPrinterW(name.c_str()) || !HasPrinter()) throw std::runtime_error("could not install a printer");
}

bool HasPrinter() {
    return DefaultPrinterDC() != nullptr;
}

}  // namespace glyphor::test
